/*
 * Runs a modal dialog that lets the user walk through folders and pick a picture whose preview
 * could be read. OpenFolder reads a folder and hands its entries to ShowEntries, which fills the
 * list and previews the marked row. Moving the mark goes through PreviewLater, which clears the
 * old preview and lets a timer call ShowPreview once the mark rests. ActivateMarked, reached from
 * the list and the Choose button, opens a folder or accepts a file. m_entries runs row for row
 * with the list, and m_previewShown says whether the marked file has been read.
 */
#include "toolkit/TFileChooser.h"

#include "toolkit/PictureFile.h"
#include "toolkit/SysUtils.h"
#include "toolkit/TApplication.h"
#include "toolkit/TButton.h"
#include "toolkit/TGraphic.h"
#include "toolkit/TImage.h"
#include "toolkit/TLabel.h"
#include "toolkit/TListBox.h"
#include "toolkit/TPanel.h"
#include "toolkit/TTimer.h"
#include "toolkit/TextCut.h"

#include <algorithm>
#include <cerrno>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr int kMargin = 12;
constexpr int kClientWidth = 720;
constexpr int kClientHeight = 508;
constexpr int kListWidth = 340;
constexpr int kListHeight = 380;
constexpr int kTop = 40;
// With the values above the preview starts at 12 + 340 + 12 = 364 and is 720 - 364 - 12 = 344
// wide, leaving the same margin at the right edge.
constexpr int kPreviewLeft = kMargin + kListWidth + kMargin;
constexpr int kPreviewWidth = kClientWidth - kPreviewLeft - kMargin;
constexpr int kPreviewHeight = 320;
constexpr int kButtonWidth = 100;
constexpr int kButtonHeight = 28;
constexpr int kButtonGap = 8;
constexpr TColor kProblemColor = RGB(160, 0, 0);

// The name of the entry that goes up.
fs::path const kUp { ".." };

// For captions of controls that are not switched to UTF-8; the literals in this source are UTF-8.
AnsiString Cp(const char* utf8)
{
    return Utf8ToCp1250(utf8);
}

// The name's bytes, UTF-8 as the system keeps names: the list and the lines around it show
// them in UTF-8, so a name in any script reads as it was given.
std::string Shown(const fs::path& name)
{
    return name.string();
}

// Why a folder cannot be read, in the user's words.
std::string Reason(const std::error_code& error)
{
    // The cases are errno values, which the filesystem library reports on POSIX systems. Other
    // values fall back on the system's own message.
    switch (error.value()) {
    case EACCES:
    case EPERM:
        return "brak uprawnień";
    case ENOENT:
        return "nie ma takiego folderu";
    case ENOTDIR:
        return "to nie jest folder";
    case ELOOP:
        return "za dużo dowiązań symbolicznych";
    case ENAMETOOLONG:
        return "za długa ścieżka";
    default:
        return "błąd systemu (" + error.message() + ")";
    }
}

// The line (UTF-8) that names an unreadable folder and why.
std::string FolderProblem(const fs::path& folder, const std::error_code& error)
{
    // A root such as "/" has no last name, so the whole path is shown instead.
    fs::path const name = folder.filename().empty() ? folder : folder.filename();
    return "Nie można otworzyć folderu „" + Shown(name) + "”: " + Reason(error);
}

// The folder as one absolute path without "." and ".." steps or a trailing separator.
fs::path Normal(const fs::path& folder)
{
    // Works on the text of the path: ".." removes the step before it without looking at the disk,
    // even where that step is a symbolic link. If the absolute path cannot be had, the given path
    // is tidied as it is.
    std::error_code ignored;
    fs::path absolute = fs::absolute(folder, ignored).lexically_normal();
    if (absolute.empty())
        absolute = folder.lexically_normal();
    // "/home/a/" has an empty last name and becomes "/home/a"; "/" has no relative part and stays,
    // as there is nothing to cut.
    if (absolute.has_relative_path() && absolute.filename().empty())
        absolute = absolute.parent_path();
    return absolute;
}

// Case-blind order of names as the user reads them, then byte order for ties.
bool ListedBefore(const fs::path& a, const fs::path& b)
{
    AnsiString const la = LowerCase(Utf8ToCp1250(Shown(a)));
    AnsiString const lb = LowerCase(Utf8ToCp1250(Shown(b)));
    if (la != lb)
        return la < lb;
    return a < b;
}

// Changes A to Z and leaves other bytes alone, so multi-byte UTF-8 characters in the text stay
// whole.
std::string LowerAscii(std::string text)
{
    for (char& c : text)
        c = c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
    return text;
}

} // namespace

// Extensions are given with their dot, such as ".png", because Wanted compares them with what
// path::extension returns. The controls are built before the first OpenFolder, which writes into
// them.
TFileChooser::TFileChooser(TComponent* owner, const std::string& title, const fs::path& startFolder,
    const std::vector<std::string>& extensions)
    : TForm(owner)
{
    for (const std::string& extension : extensions)
        m_extensions.push_back(LowerAscii(extension));
    BuildControls(title);

    // Where the start cannot be read, the nearest folder above it that can, with the reason.
    fs::path const start = Normal(startFolder);
    // A file to start from (the picture chosen last time) opens its folder, marked.
    std::error_code notFile;
    // The error_code form does not throw; a missing path yields false and is then tried as a
    // folder, which produces the reason to show.
    if (fs::is_regular_file(start, notFile) && OpenFolder(start.parent_path(), start.filename()))
        return;
    if (OpenFolder(start))
        return;
    // Copied now, because a successful OpenFolder further up replaces the status text.
    std::string const why = StatusLabel->Caption();
    // Stands if no folder above opens either, so the path line still has something to show.
    m_folder = start;
    // From "/a/b/c" this tries "/a/b", "/a" and "/". The parent of "/" is "/" itself, so the
    // second test in the loop ends it there.
    for (fs::path above = start.parent_path(); !above.empty(); above = above.parent_path()) {
        if (OpenFolder(above))
            break;
        if (above == above.parent_path())
            break;
    }
    // Puts back the reason the wanted folder failed, over whatever the attempts above left in the
    // label.
    StatusLabel->SetCaption(why);
    ShowFolderPath();
}

TFileChooser::~TFileChooser() = default;

// Creates the controls, owned by the form, and wires their events. The form's font is set first,
// so controls that follow their parent's font take it when placed.
void TFileChooser::BuildControls(const std::string& title)
{
    SetName("FileChooser");
    SetCaption(Utf8ToCp1250(title));
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    Font().SetName("Arial");
    Font().SetHeight(-13);
    SetClientWidth(kClientWidth);
    SetClientHeight(kClientHeight);

    // A generic lambda, so each call returns the control's own type and the result can be stored
    // without a cast.
    auto make = [this](auto* control, const char* name, int left, int top, int width, int height) {
        control->SetName(name);
        control->SetParent(this);
        control->SetBounds(left, top, width, height);
        return control;
    };
    FolderCaption = make(new TLabel(this), "FolderCaption", kMargin, kMargin + 2, 50, 18);
    FolderCaption->SetCaption(Cp("Folder:"));
    // Read after the caption is set, in case the label has fitted its width to the text.
    int const pathLeft = FolderCaption->Left() + FolderCaption->Width() + 6;
    FolderLabel
        = make(new TLabel(this), "FolderLabel", pathLeft, kMargin + 2, kClientWidth - kMargin - pathLeft, 18);
    FolderLabel->SetAutoSize(false);
    FolderLabel->SetShowAccelChar(false);
    FolderLabel->SetCaptionCode(TextCode::Utf8);

    Files = make(new TListBox(this), "Files", kMargin, kTop, kListWidth, kListHeight);
    Files->SetItemsCode(TextCode::Utf8);
    // Moving through the list with the keys would otherwise decode a picture at each step.
    Files->OnChange = [this](TObject*) { PreviewLater(); };
    m_previewTimer = new TTimer(this);
    m_previewTimer->SetEnabled(false);
    m_previewTimer->SetInterval(kPreviewDelayMs);
    m_previewTimer->OnTimer = [this](TObject*) { ShowPreview(); };
    Files->OnActivate = [this](TObject*) { ActivateMarked(); };
    Files->OnKeyDown = [this](TObject*, WORD& key, TShiftState) {
        if (key != VK_BACK)
            return;
        // The key is passed by reference; 0 marks it as used.
        key = 0;
        GoUp();
    };

    PreviewPanel = make(new TPanel(this), "PreviewPanel", kPreviewLeft, kTop, kPreviewWidth, kPreviewHeight);
    PreviewPanel->SetBevelOuter(bvLowered);
    PreviewPanel->SetColor(clWindow);
    PreviewPanel->SetCaption("");
    Preview = new TImage(this);
    Preview->SetName("Preview");
    Preview->SetParent(PreviewPanel);
    Preview->SetBounds(4, 4, kPreviewWidth - 8, kPreviewHeight - 8);
    Preview->SetProportional(true);
    Preview->SetCenter(true);

    PreviewLabel
        = make(new TLabel(this), "PreviewLabel", kPreviewLeft, kTop + kPreviewHeight + 8, kPreviewWidth, 40);
    PreviewLabel->SetAutoSize(false);
    PreviewLabel->SetWordWrap(true);
    PreviewLabel->SetShowAccelChar(false);
    PreviewLabel->SetAlignment(taCenter);

    // The status line gets what is left between list and buttons: it starts at 40 + 380 + 8 = 428,
    // the buttons at 508 - 12 - 28 = 468, so it is 36 high.
    int const statusTop = kTop + kListHeight + 8;
    int const buttonsTop = kClientHeight - kMargin - kButtonHeight;
    StatusLabel = make(new TLabel(this), "StatusLabel", kMargin, statusTop, kClientWidth - 2 * kMargin,
        buttonsTop - statusTop - 4);
    StatusLabel->SetAutoSize(false);
    StatusLabel->SetWordWrap(true);
    StatusLabel->SetShowAccelChar(false);
    StatusLabel->SetCaptionCode(TextCode::Utf8);
    StatusLabel->Font().SetColor(kProblemColor);

    // Left edge at 720 - 12 - 200 - 8 = 500; Cancel begins at 608, which leaves the gap of 8
    // between them.
    ChooseButton = make(new TButton(this), "ChooseButton",
        kClientWidth - kMargin - 2 * kButtonWidth - kButtonGap, buttonsTop, kButtonWidth, kButtonHeight);
    ChooseButton->SetCaption(Cp("Wybierz"));
    ChooseButton->SetDefault(true);
    // Choose has no ModalResult of its own: with a folder marked it must open that folder and keep
    // the dialog up.
    ChooseButton->OnClick = [this](TObject*) { ActivateMarked(); };
    CancelButton = make(new TButton(this), "CancelButton", kClientWidth - kMargin - kButtonWidth, buttonsTop,
        kButtonWidth, kButtonHeight);
    CancelButton->SetCaption(Cp("Anuluj"));
    CancelButton->SetCancel(true);
    CancelButton->SetModalResult(mrCancel);
    SetActiveControl(Files);
}

// Blind to ASCII case: "photo.JPG" matches ".jpg". With an empty extension list no file is shown,
// just folders.
bool TFileChooser::Wanted(const fs::path& name) const
{
    std::string const extension = LowerAscii(name.extension().string());
    return std::find(m_extensions.begin(), m_extensions.end(), extension) != m_extensions.end();
}

// Gathers everything in local lists first, so on failure the current folder and list stay as they
// were, and false comes back with the reason in the status line. `mark` is the bare name of the
// entry to mark; empty, or not found, marks the first row.
bool TFileChooser::OpenFolder(const fs::path& folder, const fs::path& mark)
{
    fs::path const target = Normal(folder);
    std::error_code error;
    fs::directory_iterator it(target, error);
    if (error) {
        StatusLabel->SetCaption(FolderProblem(target, error));
        return false;
    }
    std::vector<Entry> folders;
    std::vector<Entry> files;
    bool cut = false;
    // A failed increment also ends the loop, so the error has to be tested again afterwards to
    // tell a broken read from a finished one.
    for (; !error && it != fs::directory_iterator(); it.increment(error)) {
        fs::path const name = it->path().filename();
        // Leaves out hidden names. The iterator does not report "." and ".." itself, so the entry
        // for going up is added separately below.
        if (name.empty() || name.string().front() == '.')
            continue;
        // Counts what was kept, not what was skipped. It stops before sorting, so the order in
        // which the system lists the folder decides which entries get in.
        if (int(folders.size() + files.size()) >= kMaxEntries) {
            cut = true;
            break;
        }
        // Both follow symbolic links: a link to a folder is a folder, one to nothing is left out.
        std::error_code kindError;
        // The error is not looked at: on failure both tests give false and the entry is dropped.
        if (it->is_directory(kindError))
            folders.push_back({ name, true });
        else if (it->is_regular_file(kindError) && Wanted(name))
            files.push_back({ name, false });
    }
    if (error) {
        StatusLabel->SetCaption(FolderProblem(target, error));
        return false;
    }
    auto byName = [](const Entry& a, const Entry& b) { return ListedBefore(a.name, b.name); };
    std::sort(folders.begin(), folders.end(), byName);
    std::sort(files.begin(), files.end(), byName);
    std::vector<Entry> entries;
    // Added after sorting so it stays on top, and on top of the limit; a root has nowhere to go up
    // to.
    if (target.has_relative_path())
        entries.push_back({ kUp, true });
    entries.insert(entries.end(), folders.begin(), folders.end());
    entries.insert(entries.end(), files.begin(), files.end());

    // Reading has succeeded; from here on the dialog's state changes.
    m_folder = target;
    ShowFolderPath();
    StatusLabel->SetCaption(cut ? "W folderze jest więcej plików, niż można pokazać; pokazano pierwsze "
                + std::to_string(kMaxEntries)
                                : std::string());
    ShowEntries(entries, mark);
    return true;
}

void TFileChooser::ShowEntries(const std::vector<Entry>& entries, const fs::path& mark)
{
    // Stored before the list is touched, because changes of the list can lead to Marked, which
    // looks rows up here.
    m_entries = entries;
    std::vector<AnsiString> lines;
    // The first row by default, or none in an empty list, as can happen in a root folder without
    // subfolders or wanted files.
    int marked = m_entries.empty() ? -1 : 0;
    for (const Entry& entry : m_entries) {
        if (!mark.empty() && entry.name == mark)
            marked = int(lines.size());
        // The brackets are for display; code works with the plain name in m_entries, so a file
        // whose name has brackets is not taken for a folder.
        lines.push_back(entry.folder ? "[" + Shown(entry.name) + "]" : Shown(entry.name));
    }
    Files->Items().Assign(lines);
    Files->SetTopIndex(0);
    Files->SetItemIndex(marked);
    // A newly opened folder shows its preview at once; this also stops the timer if setting the
    // index started it.
    ShowPreview();
}

void TFileChooser::ShowFolderPath()
{
    // A long path loses its beginning: the folders nearest to the files matter most.
    std::string const full = Shown(m_folder);
    TCanvas& canvas = Canvas();
    // The text is measured with the label's font, or the cut would not fit the label's width.
    canvas.Font().Assign(FolderLabel->Font());
    int const room = FolderLabel->Width();
    FolderLabel->SetCaption(CutToWidth(canvas, full, room, TextCode::Utf8, CutEnd::Head));
}

// Null when no row is marked. The pointer goes into m_entries and is good until ShowEntries
// replaces that vector.
const TFileChooser::Entry* TFileChooser::Marked() const
{
    int const index = Files->ItemIndex();
    if (index < 0 || index >= int(m_entries.size()))
        return nullptr;
    return &m_entries[std::size_t(index)];
}

void TFileChooser::PreviewLater()
{
    // Cleared at once, so a file marked but not yet read cannot be accepted on the strength of the
    // previous picture.
    m_previewShown = false;
    Preview->Picture().Assign(nullptr);
    PreviewLabel->SetCaption("");
    ChooseButton->SetEnabled(Marked() != nullptr);
    // Enabled anew, the timer starts a new period.
    m_previewTimer->SetEnabled(false);
    m_previewTimer->SetEnabled(true);
}

// Reads the marked picture now, whether called by the timer or directly. m_previewShown becomes
// true at the very end, so an early return leaves the file unaccepted.
void TFileChooser::ShowPreview()
{
    m_previewTimer->SetEnabled(false);
    // Reset along with the old picture and the label's colour, which an unreadable file may have
    // left in the problem colour.
    m_previewShown = false;
    Preview->Picture().Assign(nullptr);
    PreviewLabel->Font().SetColor(clWindowText);
    const Entry* entry = Marked();
    ChooseButton->SetEnabled(entry != nullptr);
    // A folder has no preview but leaves the button enabled, since it can be opened.
    if (!entry || entry->folder) {
        PreviewLabel->SetCaption("");
        return;
    }
    // Decoded no larger than the preview needs: a phone photo then reads several times faster.
    PictureRead read = ReadPictureFile(m_folder / entry->name, std::max(Preview->Width(), Preview->Height()));
    if (!read.picture) {
        PreviewLabel->Font().SetColor(kProblemColor);
        PreviewLabel->SetCaption(read.problem);
        // An unreadable file cannot be chosen; a double click on it is refused by the
        // m_previewShown test in ActivateMarked.
        ChooseButton->SetEnabled(false);
        return;
    }
    // Gives the picture's full size, not that of the reduced copy. This label is CP1250, unlike
    // the status line, and D7 is the multiplication sign there.
    PreviewLabel->SetCaption(IntToStr(read.fullSize.cx) + " \xD7 " + IntToStr(read.fullSize.cy));
    Preview->Picture().Assign(std::move(read.picture));
    m_previewShown = true;
}

// Marks the folder just left: from "/a/b" it opens "/a" with "b" marked. In a root it does
// nothing.
void TFileChooser::GoUp()
{
    if (!m_folder.has_relative_path())
        return;
    OpenFolder(m_folder.parent_path(), m_folder.filename());
}

void TFileChooser::ActivateMarked()
{
    const Entry* entry = Marked();
    if (!entry)
        return;
    // Return right after a move: the picture is read now, not when the mark would have rested.
    if (m_previewTimer->Enabled())
        ShowPreview();
    // Opening a folder replaces m_entries and leaves `entry` dangling, so the new path is built
    // before the call and the method returns right after it.
    if (entry->folder) {
        if (entry->name == kUp)
            GoUp();
        else
            OpenFolder(m_folder / entry->name);
        return;
    }
    if (!m_previewShown)
        return;
    // Stored before the modal result, which lets ShowModal end and the caller fetch the path.
    m_chosen = m_folder / entry->name;
    SetModalResult(mrOk);
}

// Returns nothing when the dialog ends other than with mrOk. The dialog is freed here even when it
// has an owner, since a component destroyed early leaves its owner's list; the path is copied out
// before that.
std::optional<fs::path> ChoosePictureFile(TComponent* owner, const std::string& title,
    const fs::path& startFolder, const std::vector<std::string>& extensions)
{
    auto dialog = std::make_unique<TFileChooser>(owner, title, startFolder, extensions);
    if (dialog->ShowModal() != mrOk)
        return std::nullopt;
    return dialog->Chosen();
}
