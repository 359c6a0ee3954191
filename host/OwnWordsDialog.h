#pragma once

#include "host/OwnWord.h"
#include "host/OwnWordEditDialog.h"
#include "toolkit/TForm.h"

#include <functional>
#include <string>
#include <vector>

class PatientSession;
class TButton;
class TLabel;
class TListBox;

/// The patient's own words ("Własne słowa…" of the main window): a line per word with its
/// picture, its answer, its level or "własny zestaw" and whether it is active; "Dodaj…" and
/// "Zmień…" (or Return, or a double click) open the word's editor, "Usuń" takes the marked
/// word away once the therapist confirms it, "Kopiuj do pacjenta…" adds it to another
/// patient's own words. Every change is kept in the store at once, one transaction each.
class TOwnWordsDialog : public TForm {
public:
    /// patient: the session of the selected patient; sources: what the editor learns from the
    /// exercise; changed: run after each change kept, so the next training has it.
    TOwnWordsDialog(TComponent* owner, PatientSession& patient, TOwnWordEditDialog::Sources sources,
        std::function<void()> changed);

    /// The editor for a new word; kept when taken.
    void AddWord();
    /// The editor for the marked word; kept in its place when taken.
    void EditWord();
    /// Takes the marked word away when the therapist confirms it.
    void DeleteWord();
    /// Asks for another patient of the store and adds the marked word to their own words
    /// (one of its answer replaced only when the therapist confirms it).
    void CopyWord();

    /// The line of a word as the list shows it (UTF-8).
    static std::string LineText(const OwnWord& word);

    TLabel* Heading = nullptr;
    TListBox* WordsList = nullptr;
    TButton* AddButton = nullptr;
    TButton* EditButton = nullptr;
    TButton* DeleteButton = nullptr;
    TButton* CopyButton = nullptr;
    TButton* CloseButton = nullptr;

private:
    /// Reads the words from the store anew and marks the one of answer (else the first).
    void ShowWords(const std::string& answer = {});
    void ShowButtons();
    /// The answers of the words other than except.
    std::vector<std::string> Answers(const std::string& except) const;
    /// After a change: shows it, or says why the store did not keep it.
    void Kept(bool kept, const std::string& answer);
    const OwnWord* Marked() const;

    PatientSession& m_patient;
    TOwnWordEditDialog::Sources m_sources;
    std::function<void()> m_changed;
    std::vector<OwnWord> m_words;
};
