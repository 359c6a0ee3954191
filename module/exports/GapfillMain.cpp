// The module's exports: what the host finds by name in kol_Gapfill.so.

#include "module/records/GapfillExports.h"

#include "material/Resdatfile.h"
#include "material/ResourceCheck.h"
#include "module/log/Log.h"
#include "screen/Mainform.h"
#include "screen/OwnExerciseCheck.h"
#include "settings/Panelcont.h"
#include "toolkit/EIdleLoop.h"
#include "toolkit/Exception.h"
#include "toolkit/SysUtils.h"
#include "toolkit/TApplication.h"
#include "toolkit/TScreen.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#define GAPFILL_EXPORT __attribute__((visibility("default")))

namespace {

/// The toolkit's application and screen as they were before the host's took their place,
/// put back when the library unloads.
struct SavedGlobals {
    bool Saved = false;
    TApplication* Application = nullptr;
    TScreen* Screen = nullptr;
};

SavedGlobals& Saved()
{
    static SavedGlobals saved;
    return saved;
}

constexpr SCRIPT_INIT kScriptInfo { "Pisanie", "Zapelnik - Pisanie", "Gapfill" };

/// Makes both forms in the current application. Raises whatever their construction raises.
void CreateForms()
{
    // The module's forms never become the host's main form: closing them must not end
    // the host's application.
    struct KeepMainForm {
        TForm* Form = Application->MainForm();
        ~KeepMainForm() { Application->SetMainForm(Form); } // also when a form fails
    } keep;
    Application->CreateForm(GapfillPanelForm);
    Application->CreateForm(GapfillFormMain);
}

/// The texts the extensions hand out, kept until they are asked again or the forms go.
struct HandedTexts {
    std::string ShippedPictures;
    std::string ShippedPicture;
    std::string OwnExerciseVerdicts;
};

HandedTexts& Handed()
{
    static HandedTexts texts;
    return texts;
}

/// The sentences of a text, one a line (a last line end is no sentence of its own).
std::vector<std::string> Lines(std::string_view text)
{
    std::vector<std::string> lines;
    if (!text.empty() && text.back() == '\n')
        text.remove_suffix(1);
    std::size_t start { 0 };
    for (;;) {
        const std::size_t end = text.find('\n', start);
        lines.emplace_back(
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
            return lines;
        start = end + 1;
    }
}

/// What `hand` gives, or null, with a log line naming `what`, when it throws: no exception
/// may cross into the host (a picture member too large for memory, say).
template <class Hand>
const char* Guarded(const char* what, Hand hand)
{
    try {
        return hand();
    } catch (const std::exception& error) {
        LogWrite(GapfillLogName, AnsiString(what) + ": " + error.what());
        return nullptr;
    }
}

template <class Form>
void DestroyForm(Form*& form)
{
    Form* doomed = form;
    form = nullptr;
    delete doomed;
}

} // namespace

/// The library's unload hook: gives the toolkit back the application and screen it had
/// before InitializeScriptForms, when that was called at all.
__attribute__((destructor)) static void DllEntryPoint()
{
    SavedGlobals& saved = Saved();
    if (!saved.Saved)
        return;
    Application = saved.Application;
    Screen = saved.Screen;
}

extern "C" {

GAPFILL_EXPORT int InitializeScriptForms(TApplication* application, TScreen* screen)
{
    if (application == nullptr || screen == nullptr)
        return -1;
    FinalizeScriptForms();
    SavedGlobals& saved = Saved();
    if (!saved.Saved)
        saved = SavedGlobals { true, Application, Screen };
    Application = application;
    Screen = screen;
    Application->SetShowHint(false);
    GapfillFormMain = nullptr;
    GapfillPanelForm = nullptr;
    try {
        CreateForms();
    } catch (const EIdleLoop&) {
        throw;
    } catch (const Exception& error) {
        Application->ShowException(error);
        return -1;
    } catch (const std::exception& error) {
        // The dialog shows the toolkit's kind only; the log keeps what really went wrong.
        LogWrite(GapfillLogName, AnsiString("InitializeScriptForms: ") + error.what());
        Application->ShowException(Exception(""));
        return -1;
    } catch (...) {
        Application->ShowException(Exception(""));
        return -1;
    }
    if (GapfillFormMain->Context.Archive.Error() != 0 || GapfillFormMain->MaterialFailed)
        return -1;
    // A material that loads without an error but yields nothing to train with (only
    // comments, CR-only line ends, an empty member) must not look like a working module;
    // the loading's last log line has said so.
    if (!GapfillFormMain->Context.HasExercises())
        return -1;
    return 0;
}

GAPFILL_EXPORT void GetScriptInfo(SCRIPT_INIT* info)
{
    if (info == nullptr)
        return;
    std::memcpy(info, &kScriptInfo, sizeof kScriptInfo);
}

GAPFILL_EXPORT int SetCallbackFunction(ResultsCallback callback)
{
    if (GapfillFormMain == nullptr)
        return -1;
    GapfillFormMain->HostCallback = callback;
    return 0;
}

GAPFILL_EXPORT TGapfillFormMain* GetExerFormAddress()
{
    return GapfillFormMain;
}

GAPFILL_EXPORT TGapfillPanelForm* GetPropFormAddress()
{
    return GapfillPanelForm;
}

GAPFILL_EXPORT TPanel* GetPanelAddress()
{
    return GapfillPanelForm != nullptr ? GapfillPanelForm->Panel_Gapfill : nullptr;
}

GAPFILL_EXPORT int ShowExerForm(std::int32_t a, std::int32_t b)
{
    if (GapfillFormMain == nullptr)
        return -1;
    if (GapfillFormMain->Visible()) {
        // A training is running: its record and its patient's session stay untouched.
        ShowMessage(Utf8ToCp1250("Trening już trwa."));
        return -1;
    }
    AnsiString message;
    try {
        TRN_RESULTS& results = GapfillFormMain->Context.Results;
        InitResults(results);
        results.HostParam1 = a;
        results.HostParam2 = b;
        GapfillFormMain->ShowModal();
        return 0;
    } catch (const EIdleLoop&) {
        throw;
    } catch (const Exception& error) {
        message = error.Message();
    } catch (const std::exception& error) {
        LogWrite(GapfillLogName, AnsiString("ShowExerForm: ") + error.what());
    } catch (...) {
    }
    ShowMessage(message);
    if (GapfillFormMain != nullptr && GapfillFormMain->Visible())
        GapfillFormMain->Close();
    return -1;
}

GAPFILL_EXPORT void FinalizeScriptForms()
{
    DestroyForm(GapfillPanelForm);
    DestroyForm(GapfillFormMain);
    Handed() = HandedTexts {};
}

GAPFILL_EXPORT const char* GetTaskJournal(std::int32_t version)
{
    if (version != TrainingJournal::Version || GapfillFormMain == nullptr)
        return nullptr;
    const std::string& text = GapfillFormMain->Context.Journal.Text();
    return text.empty() ? nullptr : text.c_str();
}

GAPFILL_EXPORT std::int32_t SetOwnMaterial(std::int32_t version, const char* utf8Folder)
{
    if (version != 1 || GapfillFormMain == nullptr || GapfillFormMain->Visible())
        return -1;
    CGapfiller& context = GapfillFormMain->Context;
    const AnsiString folder = utf8Folder != nullptr ? AnsiString(utf8Folder) : AnsiString();
    // A patient without own words after one without them: the material stands as it is,
    // and the log is the same as without the extension.
    if (folder.empty() && context.OwnFolder.empty())
        return 0;
    int loaded = 0;
    try {
        loaded = context.LoadOwnMaterial(folder);
    } catch (const std::exception& error) {
        LogWrite(GapfillLogName, AnsiString("SetOwnMaterial: ") + error.what());
    }
    if (loaded != 1 && !folder.empty()) {
        // What the own material broke must not cost the patient the shipped exercises.
        context.LoadOwnMaterial(AnsiString());
    } else if (!folder.empty()) {
        // The own pictures are checked as the shipped ones are when the module starts.
        context.CheckResources();
    }
    if (GapfillPanelForm != nullptr)
        GapfillPanelForm->ShowOwnSet(context.HasOwnSet(CThisPanelCont::ShippedSetCount));
    return loaded == 1 ? 0 : -1;
}

GAPFILL_EXPORT const char* GetShippedPictures(std::int32_t version)
{
    if (version != 1 || GapfillFormMain == nullptr)
        return nullptr;
    return Guarded("GetShippedPictures", [] {
        std::string& text = Handed().ShippedPictures;
        text.clear();
        for (const AnsiString& name : ShippedPictureNames(GapfillFormMain->Context.Archive))
            text += Cp1250ToUtf8(name) + "\n";
        return text.c_str();
    });
}

GAPFILL_EXPORT const char* GetShippedPicture(std::int32_t version, const char* utf8Name, std::int32_t* size)
{
    if (size != nullptr)
        *size = 0;
    if (version != 1 || GapfillFormMain == nullptr || utf8Name == nullptr || size == nullptr)
        return nullptr;
    AnsiString name;
    if (!TryUtf8ToCp1250(utf8Name, name) || name.empty())
        return nullptr;
    return Guarded("GetShippedPicture", [&name, size]() -> const char* {
        RESDATFILE& archive = GapfillFormMain->Context.Archive;
        // Found as a task's picture is: its own folder first, then the photographs'.
        int index = archive.FindEntry(PictureMemberName(name));
        if (index < 0)
            index = archive.FindEntry(PictureFallbackName(name));
        if (index < 0 || archive.MemberSize(index) > std::size_t(INT32_MAX))
            return nullptr;
        std::string& bytes = Handed().ShippedPicture;
        bytes.assign(archive.MemberSize(index), '\0');
        if (bytes.empty() || !archive.ReadMember(index, bytes.data()))
            return nullptr;
        *size = static_cast<std::int32_t>(bytes.size());
        return bytes.data();
    });
}

GAPFILL_EXPORT const char* CheckOwnExercise(
    std::int32_t version, const char* utf8Answer, const char* utf8Sentences)
{
    if (version != 1 || GapfillFormMain == nullptr || utf8Answer == nullptr || utf8Sentences == nullptr)
        return nullptr;
    return Guarded("CheckOwnExercise", [utf8Answer, utf8Sentences] {
        std::string& text = Handed().OwnExerciseVerdicts;
        text.clear();
        const OwnExerciseCheck check(GapfillFormMain->Font(), &GapfillFormMain->Context.Rivals());
        for (const OwnSentenceVerdict& verdict : check.Check(utf8Answer, Lines(utf8Sentences))) {
            if (!verdict.Refusal.empty())
                text += "!" + verdict.Refusal;
            else if (!verdict.Warning.empty())
                text += "?" + verdict.Warning;
            text += "\n";
        }
        return text.c_str();
    });
}

} // extern "C"
