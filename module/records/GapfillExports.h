#pragma once
// The module's side of the host contract: the functions and data the host finds by name in
// kol_Gapfill.so, and the function types a host binds them to.

#include "module/records/ScriptInit.h"
#include "module/records/TrnResults.h"

#include <cstdint>

class TApplication;
class TScreen;
class TPanel;
class TGapfillFormMain;
class TGapfillPanelForm;

extern "C" {

/// Puts the host's application and screen in place of the toolkit's current ones (keeping
/// those for the unload), switches the host's hints off and creates the settings form, then
/// the exercise form, inside the host's application. 0 on success; -1 when an argument is
/// null, form creation raised an error (shown with the application's error dialog), or the
/// archive or the material could not be read (the log says why; the forms then exist and
/// FinalizeScriptForms frees them). A second call without FinalizeScriptForms first frees
/// the forms of the first.
int InitializeScriptForms(TApplication* application, TScreen* screen);

/// Copies the module's 160-byte description into *info; nothing for a null pointer.
void GetScriptInfo(SCRIPT_INIT* info);

/// Makes callback the receiver of every training's results, replacing the earlier one;
/// null removes it. 0 when stored; -1 (nothing stored) when no exercise form exists.
int SetCallbackFunction(ResultsCallback callback);

/// The exercise form, or null before InitializeScriptForms and after FinalizeScriptForms.
/// The module owns it.
TGapfillFormMain* GetExerFormAddress();

/// The settings form, or null while there is none. The module owns it.
TGapfillPanelForm* GetPropFormAddress();

/// The settings form's Panel_Gapfill, or null while there is no settings form. The host may
/// re-parent it into its own dialog but must give it back before FinalizeScriptForms.
TPanel* GetPanelAddress();

/// Runs one training: resets the results record, stores a and b as HostParam1/2 and shows
/// the exercise form modally until it closes, which hands the results to the callback.
/// 0 after a training; -1 when there is no exercise form, when a training is already
/// showing (a message box says so; that training goes on untouched), or when preparing or
/// showing the form raised an error (shown in a message box; the form is asked to close).
/// A headless loop that has nothing left to do (EIdleLoop) is the harness's concern and
/// passes through.
int ShowExerForm(std::int32_t a, std::int32_t b);

/// Destroys the settings form, then the exercise form, each only if present. Harmless when
/// repeated.
void FinalizeScriptForms();

/// An extension beyond the host contract, which a host may look for and need not: the task
/// journal of the training handed over last (README, "The task journal"), as NUL-terminated
/// UTF-8 JSON of the journal format `version`. Null when the module writes no such version
/// (it writes 1), when there is no exercise form, or when no training has been handed over
/// since the forms were made. Ready inside the results callback; the text is the module's
/// and stays valid until the next training is handed over or FinalizeScriptForms.
const char* GetTaskJournal(std::int32_t version);

/// An extension beyond the host contract, which a host may look for and need not: the
/// patient's own material of the format `version` (the module reads 1) for the trainings
/// from now on. utf8Folder holds "kol_Gapfill.txt", a material text in the archive's format
/// and encoding read after the archive's (its level headers add to those levels, its set
/// comes after the shipped sets), and its pictures as "<name>.jpg"; a null or empty folder
/// goes back to the archive's material alone (nothing is read when no own material was). The set list shows
/// "Własne słowa" while that set holds an exercise. 0 when read; -1 when the version is not 1, there is no
/// exercise form, a training is showing, or the own material could not be read (logged; the archive's
/// material alone then stays).
std::int32_t SetOwnMaterial(std::int32_t version, const char* utf8Folder);

/// An extension beyond the host contract, which a host may look for and need not: the names
/// of the shipped pictures an own word may take instead of a picture of its own (README,
/// "The own words' checks"), in the list format `version` (the module writes 1): UTF-8, one
/// name a line, each line ended by '\n', in the archive's order. Null for another version or
/// when there is no exercise form. The text is the module's and stays valid until the next
/// call or FinalizeScriptForms.
const char* GetShippedPictures(std::int32_t version);

/// An extension beyond the host contract, which a host may look for and need not: the
/// shipped picture utf8Name (a name GetShippedPictures lists) in the picture format `version`
/// (the module writes 1: the archive's JPEG file as it is kept), its length in *size, for the
/// therapist to see what a name stands for. Null, with *size 0, for another version, a null
/// argument, no exercise form, or a name of no task picture of the archive. The bytes are
/// the module's and stay valid until the next call or FinalizeScriptForms.
const char* GetShippedPicture(std::int32_t version, const char* utf8Name, std::int32_t* size);

/// An extension beyond the host contract, which a host may look for and need not: the
/// exercise's own verdict on an own word's sentences (utf8Sentences, one a line, each with
/// its gap "...") for the answer utf8Answer, in the verdict format `version` (the module
/// writes 1): one line per sentence, in order, each ended by '\n': empty when the sentence
/// may be trained, "!" and the Polish reason when it cannot (it does not fit the exercise
/// screen at 1024 × 768, or the material's line cannot hold it), "?" and a Polish warning
/// (never a refusal) when another form of the answer's noun, as long and in the other
/// number, fits its gap as well (the lexicon knows the shipped material's nouns only). Null for another version, a
/// null argument, or no exercise form. The text is the module's and stays valid until the
/// next call or FinalizeScriptForms.
const char* CheckOwnExercise(std::int32_t version, const char* utf8Answer, const char* utf8Sentences);

} // extern "C"

/// The exported form pointers (null while the forms do not exist). Global variables keep
/// their plain names in the export table, so these need no C linkage.
extern TGapfillFormMain* GapfillFormMain;
extern TGapfillPanelForm* GapfillPanelForm;

/// The types a host binds the exports to.
using InitializeScriptFormsFn = int (*)(TApplication*, TScreen*);
using GetScriptInfoFn = void (*)(SCRIPT_INIT*);
using SetCallbackFunctionFn = int (*)(ResultsCallback);
using GetExerFormAddressFn = TGapfillFormMain* (*)();
using GetPropFormAddressFn = TGapfillPanelForm* (*)();
using GetPanelAddressFn = TPanel* (*)();
using ShowExerFormFn = int (*)(std::int32_t, std::int32_t);
using FinalizeScriptFormsFn = void (*)();
using GetTaskJournalFn = const char* (*)(std::int32_t);
using SetOwnMaterialFn = std::int32_t (*)(std::int32_t, const char*);
using GetShippedPicturesFn = const char* (*)(std::int32_t);
using GetShippedPictureFn = const char* (*)(std::int32_t, const char*, std::int32_t*);
using CheckOwnExerciseFn = const char* (*)(std::int32_t, const char*, const char*);
