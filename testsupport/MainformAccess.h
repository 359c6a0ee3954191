/*
 * Gives tests and benchmarks a way into the private members of TGapfillFormMain through static
 * functions that take the form as their first argument. The struct holds nothing itself, so every
 * call acts on the form passed in and sees its state at that moment. Flags and counters come back
 * as plain references, which lets a test set up a situation by writing them before it calls an
 * operation. Controls come back as the form's own pointers, and the operations forward straight to
 * the form's methods, so a test can drive a step and then look at the controls it changed.
 */
#pragma once

#include "screen/Mainform.h"

/// The exercise form's private state and operations for the screen's tests and
/// benchmarks, which drive a training and look at what it put on the screen. Add an entry
/// here when a test needs one; the form itself never uses this.
struct MainformAccess {
    using F = TGapfillFormMain;

    // Run-time state.
    static bool& TrainingOver(F& f) { return f.TrainingOver; }
    static bool& UserBreak(F& f) { return f.UserBreak; }
    static bool& LetterArmed(F& f) { return f.LetterArmed; }
    static bool& PoolEmpty(F& f) { return f.PoolEmpty; }
    static bool& NotBackspace(F& f) { return f.NotBackspace; }
    static bool& NotDelete(F& f) { return f.NotDelete; }
    static std::int32_t& Tempo(F& f) { return f.Tempo; }
    static std::int32_t& StartLevel(F& f) { return f.StartLevel; }
    static std::int32_t& CurrentRow(F& f) { return f.CurrentRow; }
    static std::int32_t& AutoStep(F& f) { return f.AutoStep; }
    static InfoPanel* Summary(F& f) { return f.Summary; }
    static ControlPanel* Bar(F& f) { return f.Bar; }
    static TKbdPanel* Keyboard(F& f) { return f.Keyboard; }
    static TPanel* PParent(F& f) { return f.PParent; }
    static TShape* RamkaObrazka(F& f) { return f.RamkaObrazka; }
    static TLabel* CurLetter(F& f) { return f.CurLetter; }
    static TShape* CurFrame(F& f) { return f.CurFrame; }
    // The array type takes its length from the form's own constant, so a change of DrawFlags
    // carries over here without an edit.
    static std::array<BYTE, F::DrawFlags>& Losowane(F& f) { return f.Losowane; }
    // A read-only view of the live field, not a snapshot: copy it first to compare the layout
    // before and after a call.
    static const CPolozenia& PictureRect(F& f) { return f.PictureRect; }
    static const CPolozenia& RowRect(F& f, int r) { return f.RowRects.at(r); }
    static TLabel* Letter(F& f, int r, int c) { return f.EtykietyLiter.at(r).at(c); }
    static TShape* Box(F& f, int r, int c) { return f.Kratki.at(r).at(c); }
    static TShape* Frame(F& f, int r, int c) { return f.Podswietlenia.at(r).at(c); }
    static TLabel* RowLabel(F& f, int r) { return f.RowLabels.at(r); }
    static TShape* GapShape(F& f, int r) { return f.GapShapes.at(r); }
    static TLabel* SuffixLabel(F& f, int r) { return f.SuffixLabels.at(r); }

    // Operations.
    static void LayoutScreen(F& f) { f.LayoutScreen(); }
    static bool NextTask(F& f) { return f.NextTask(); }
    static void ShowCursor(F& f) { f.ShowCursor(); }
    static bool FindEmptyCell(F& f, int start) { return f.FindEmptyCell(start); }
    static void UpdateKeyboardLetters(F& f, int r) { f.UpdateKeyboardLetters(r); }
    static AnsiString ScrambleSet(const F& f, int r, const AnsiString& extra)
    {
        return f.ScrambleSet(r, extra);
    }
    static bool HasOpenCell(const F& f) { return f.HasOpenCell(); }
    // Calls the handler directly with the form as its argument, so it runs at once, without
    // waiting for a timer to fire.
    static void TimerSecTimer(F& f) { f.TimerSecTimer(&f); }
    static void TimerOpoznienieTimer(F& f) { f.TimerOpoznienieTimer(&f); }
    static bool CheckDetection(F& f) { return f.CheckDetection(); }
    static bool CheckAnalysis(F& f) { return f.CheckAnalysis(); }
    static void PrepareDetectionCorrection(F& f) { f.PrepareDetectionCorrection(); }
    static void PrepareAnalysisCorrection(F& f) { f.PrepareAnalysisCorrection(); }
    static void HideMarks(F& f) { f.HideMarks(); }
    static void ShowCorrectAnswer(F& f, int ticks) { f.ShowCorrectAnswer(ticks); }
    static void PlayFeedback(F& f) { f.PlayFeedback(); }
};
