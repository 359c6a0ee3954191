#pragma once

#include "toolkit/TForm.h"

#include <filesystem>
#include <functional>
#include <string>

class TButton;
class TEdit;
class TLabel;
class TNoteEdit;

/// "Raport PDF": the report's first and last day (YYYY-MM-DD), the therapist's note of the
/// report (the one kept for those days comes back when the days are given again) and where
/// the PDF goes. "Zapisz raport" takes real days in order and a path whose folder exists;
/// otherwise it says why and the dialog stays open.
class TReportDialog : public TForm {
public:
    /// noteOf gives the note kept for a report's days (ReportPeriodText).
    TReportDialog(TComponent* owner, std::function<std::string(const std::string& period)> noteOf);

    /// Shows the dialog modally with the days and the path proposed; true when the therapist
    /// asked for the report (From, To, Note and Path then hold the choice).
    bool Ask(double from, double to, const std::filesystem::path& proposed);

    double From() const { return m_from; }
    double To() const { return m_to; }
    /// The note, UTF-8.
    std::string Note() const;
    std::filesystem::path Path() const;

    TLabel* FromLabel = nullptr;
    TEdit* FromEdit = nullptr;
    TLabel* ToLabel = nullptr;
    TEdit* ToEdit = nullptr;
    TLabel* NoteLabel = nullptr;
    TNoteEdit* NoteEdit = nullptr;
    TLabel* PathLabel = nullptr;
    TEdit* PathEdit = nullptr;
    TButton* OkButton = nullptr;
    TButton* CancelButton = nullptr;

private:
    /// Reads both days; false when either is no real day.
    bool ReadDays(double& from, double& to) const;
    /// Shows the note kept for the days given, unless the therapist has typed one.
    void LoadNote();
    void Accept();

    std::function<std::string(const std::string&)> m_noteOf;
    AnsiString m_loadedNote;
    double m_from { 0 };
    double m_to { 0 };
};
