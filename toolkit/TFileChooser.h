#pragma once

#include "toolkit/TForm.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class TButton;
class TImage;
class TLabel;
class TListBox;
class TPanel;
class TTimer;

/// A dialog that lets the user choose one picture file: the current folder on top, its
/// sub-folders ("[..]" goes up) and the files whose extension is one of the given ones in
/// a list, the marked picture in a preview beside it (scaled down to fit, with its size, or a
/// line saying why it cannot be shown), "Wybierz" and "Anuluj" below. While the user moves
/// through the list the preview waits until the mark rests kPreviewDelayMs, so that running
/// over large photos does not read each of them. Return or a double click
/// on a folder opens it, on a picture chooses it; Backspace goes up; Esc cancels. Only a
/// picture the preview could show can be chosen. Folders are read one level at a time, so a
/// symbolic link that loops only makes the path longer; one that cannot be read is named with
/// the reason in a line of the dialog, and the dialog stays where it was. Hidden entries (a
/// name starting with '.') are not listed.
class TFileChooser : public TForm {
public:
    /// At most this many entries of one folder are listed; the rest are left out with a line
    /// that says so.
    static constexpr int kMaxEntries = 5000;
    /// How long the mark rests on a file before its picture is read.
    static constexpr unsigned kPreviewDelayMs = 150;

    /// A dialog captioned `title` (UTF-8) that opens in `startFolder`, else in the nearest
    /// folder above it that can be read, listing files whose extension is one of
    /// `extensions` (lower case with the dot, compared case-blind). A file given as
    /// `startFolder` opens its folder with the file marked.
    TFileChooser(TComponent* owner, const std::string& title, const std::filesystem::path& startFolder,
        const std::vector<std::string>& extensions);
    ~TFileChooser() override;

    /// The folder listed.
    const std::filesystem::path& Folder() const { return m_folder; }
    /// Lists `folder` instead (marking the entry named `mark`, else the first); false, with
    /// the reason in StatusLabel and the listing unchanged, when it cannot be read.
    bool OpenFolder(const std::filesystem::path& folder, const std::filesystem::path& mark = {});
    /// Opens the marked folder, or chooses the marked picture (which ends the dialog with mrOk).
    void ActivateMarked();
    /// The file chosen, once the dialog ended with mrOk.
    const std::optional<std::filesystem::path>& Chosen() const { return m_chosen; }

    TLabel* FolderCaption { nullptr };
    TLabel* FolderLabel { nullptr };
    TListBox* Files { nullptr };
    TPanel* PreviewPanel { nullptr };
    TImage* Preview { nullptr };
    TLabel* PreviewLabel { nullptr };
    TLabel* StatusLabel { nullptr };
    TButton* ChooseButton { nullptr };
    TButton* CancelButton { nullptr };

private:
    struct Entry {
        std::filesystem::path name;
        bool folder { false };
    };

    void BuildControls(const std::string& title);
    void ShowEntries(const std::vector<Entry>& entries, const std::filesystem::path& mark);
    void ShowFolderPath();
    void ShowPreview();
    /// Empties the preview and reads the marked picture once the mark has rested.
    void PreviewLater();
    const Entry* Marked() const;
    bool Wanted(const std::filesystem::path& name) const;
    void GoUp();

    std::vector<std::string> m_extensions;
    std::filesystem::path m_folder;
    std::vector<Entry> m_entries;
    TTimer* m_previewTimer { nullptr };
    bool m_previewShown { false };
    std::optional<std::filesystem::path> m_chosen;
};

/// Lets the user choose one file under `startFolder` whose extension is one of `extensions`
/// (lower case, with the dot). Returns the chosen file, or std::nullopt when cancelled.
std::optional<std::filesystem::path> ChoosePictureFile(TComponent* owner, const std::string& title,
    const std::filesystem::path& startFolder, const std::vector<std::string>& extensions);
