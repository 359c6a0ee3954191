#pragma once

#include "module/Gapfiller.h"
#include "module/TrnResults.h"
#include "toolkit/TForm.h"

#include <array>
#include <cstdint>

class TLabel;
class TPanel;
class TTimer;

/// The full-screen window a training runs in. The host's application creates it once and
/// shows it modally for every training; it closes itself when the training ends, and on
/// closing hands the training's results to the host's callback. It holds the module's
/// context object, so the material is read once, when the form is made.
class TGapfillFormMain : public TForm {
public:
    /// Builds the form, then reads the material through the context and checks its
    /// pictures. When the material cannot be read the form still exists, and every show
    /// closes it at once (MaterialFailed()).
    explicit TGapfillFormMain(TComponent* owner);
    ~TGapfillFormMain() override;

    /// True when the material could not be read at construction.
    bool MaterialFailed() const { return m_materialFailed; }

    /// The module context object, held for the form's whole life.
    CGapfiller Context;
    /// The host's results receiver; null for none.
    ResultsCallback HostCallback = nullptr;

    // Design-time components, owned by the form.
    /// The message line, shown while the centre panel is hidden.
    TLabel* LInfo = nullptr;
    /// Holds every control of a task; it covers LInfo while visible.
    TPanel* CenterPanel = nullptr;
    /// Drives the training's state machine once a second.
    TTimer* TimerSec = nullptr;
    /// Drives the clock animation when the reaction time runs out.
    TTimer* TimerOpoznienie = nullptr;

private:
    void CreateComponents();

    void FormShow(TObject* sender);
    void FormClose(TObject* sender, TCloseAction& action);
    void FormKeyDown(TObject* sender, WORD& key, TShiftState shift);
    void FormResize(TObject* sender);
    void FormPaint(TObject* sender);
    void TimerSecTimer(TObject* sender);
    void TimerOpoznienieTimer(TObject* sender);

    /// LInfo's font and place for the messages of the training.
    void InfoFont();
    /// Hides the task and shows text on LInfo for n / Tempo more ticks (state 4).
    void ShowMessageScreen(const AnsiString& text, int n);
    /// The end-of-training steps: finish the results, log the closing line, hand over.
    void DeliverResults();

    bool m_materialFailed = false;
    bool m_userBreak = false;
    bool m_trainingOver = false;
    std::int32_t m_tempo = 1;
    std::int32_t m_startLevel = 1;
    TDateTime m_displayStart = 0;
    float m_rowSpacing = 0.87f;
    /// One flag per exercise of the current level or set: drawn in the current block.
    std::array<BYTE, 300> m_losowane {};
};

/// The exercise form, or null while the module has none.
extern TGapfillFormMain* GapfillFormMain;
