/*
 * Builds the pause summary in code and fills it from a training's results. The constructor creates
 * the fixed captions and the value labels once, keeping pointers to the value labels; each later
 * pause only rewrites their captions and shows the panel. Every control is owned by the panel,
 * while its parent is either the panel or one of the two group boxes, and positions count from
 * that parent.
 */
#include "controlbar/Infopanel.h"

#include "controlbar/BarMath.h"
#include "module/records/TrnResults.h"
#include "toolkit/DateTime.h"
#include "toolkit/SysUtils.h"
#include "toolkit/TGroupBox.h"
#include "toolkit/TLabel.h"
#include "toolkit/TScreen.h"

namespace {

// The size serves both the panel's bounds and the centring in PlaceOnScreen, so the two stay in
// step.
constexpr int kWidth = 457;
constexpr int kHeight = 230;

// The caption comes in as UTF-8 and is converted to code page 1250, where a letter such as ń is
// one byte instead of two. A value label differs from a plain one by its bold style and window
// text colour.
TLabel* addLabel(
    TComponent* owner, TWinControl* parent, int left, int top, const char* captionUtf8, bool value)
{
    auto* label = new TLabel(owner);
    label->SetParent(parent);
    label->Font().SetName("MS Sans Serif");
    label->Font().SetHeight(-11);
    // Its own font even where the settings match the default, so a parent with a large
    // font (the exercise form) does not hand it down.
    label->SetParentFont(false);
    if (value) {
        label->Font().SetStyle(fsBold);
        label->Font().SetColor(clWindowText);
    }
    label->SetLeft(left);
    label->SetTop(top);
    label->SetCaption(Utf8ToCp1250(captionUtf8));
    return label;
}

// "Data" is a placeholder that stands until the first ShowSummary.
TLabel* addValue(TComponent* owner, TWinControl* parent, int left, int top)
{
    return addLabel(owner, parent, left, top, "Data", true);
}

// Unlike addLabel, this passes the caption on unconverted, which works for plain ASCII text; one
// with Polish letters would need Utf8ToCp1250 first.
TGroupBox* addGroup(TComponent* owner, TWinControl* parent, int left, int top, int width, int height,
    const char* caption, int tabOrder)
{
    auto* group = new TGroupBox(owner);
    group->SetParent(parent);
    group->SetBounds(left, top, width, height);
    group->SetCaption(caption);
    group->SetTabOrder(tabOrder);
    return group;
}

// The division is done in integers, so the fraction is dropped before formatting: 2 of 3 gives 66
// with two zero decimals. The total must not be zero; ShowSummary sees to that.
AnsiString percentText(int count, int total)
{
    return FormatFloat("#,##0.00", count * 100 / total);
}

} // namespace

InfoPanel::InfoPanel(TComponent* owner)
    : TPanel(owner)
{
    SetBounds(0, 0, kWidth, kHeight);
    // The group boxes take the panel's small font, whatever font the panel's parent has.
    Font().SetName("MS Sans Serif");
    Font().SetHeight(-11);
    SetParentFont(false);

    addLabel(this, this, 8, 8, "Trening - podsumowanie", true); // the title, bold like a value
    addLabel(this, this, 32, 40, "Zatrzymanie", false);
    m_pauseTime = addValue(this, this, 128, 40);
    addLabel(this, this, 32, 64, "Czas treningu", false);
    m_trainingTime = addValue(this, this, 128, 64);
    addLabel(this, this, 232, 64, "Czas do końca", false);
    m_timeLeft = addValue(this, this, 328, 64);
    addLabel(this, this, 30, 208, "Liczba prezentacji dźwiękowych", false);
    m_soundCount = addValue(this, this, 260, 208);

    TGroupBox* levels = addGroup(this, this, 24, 88, 185, 57, "Poziom", 1);
    addLabel(this, levels, 8, 16, "początkowy", false);
    m_firstLevel = addValue(this, levels, 104, 16);
    addLabel(this, levels, 8, 36, "aktualny", false);
    m_currentLevel = addValue(this, levels, 104, 36);

    TGroupBox* answers = addGroup(this, this, 232, 88, 205, 105, "Odpowiedzi", 2);
    // Each row holds the addresses of two member pointers, so the loop below can create the labels
    // and store them in the members directly.
    struct Row {
        const char* caption;
        TLabel** count;
        TLabel** percent;
    };
    const Row rows[] = {
        { "prawidłowe", &m_correct, &m_correctPercent },
        { "błędne", &m_wrong, &m_wrongPercent },
        { "opóźnione", &m_late, &m_latePercent },
    };
    int top = 16;
    for (const Row& row : rows) {
        addLabel(this, answers, 8, top, row.caption, false);
        *row.count = addValue(this, answers, 88, top);
        addLabel(this, answers, 120, top, "(", false);
        *row.percent = addValue(this, answers, 126, top);
        addLabel(this, answers, 170, top, "%)", false);
        top += 16;
    }
    addLabel(this, answers, 8, 80, "Poprawek", false);
    m_corrections = addValue(this, answers, 96, 80);

    // Without a Screen object the panel's own size stands in for the screen, so the division and
    // the offset still have sensible input.
    PlaceOnScreen(Screen ? TSize(Screen->Width(), Screen->Height()) : TSize(kWidth, kHeight));
}

void InfoPanel::PlaceOnScreen(TSize screen)
{
    SetLeft((screen.cx - kWidth) / 2);
    // The panel is raised from the bottom edge by 13% of the screen height. On 1024 x 768 the left
    // is 567 / 2 = 283 and the top is 538 - 99.84, cut to 438.
    SetTop(TruncExact((screen.cy - kHeight) - 0.13L * screen.cy));
}

void InfoPanel::ShowSummary(const TRN_RESULTS& results, TDateTime plannedTime)
{
    m_pauseTime->SetCaption(DateToStr(results.StartTime) + " " + TimeToStr(results.StartTime));
    m_trainingTime->SetCaption(TimeToStr(results.CzasPracy));
    // A training run past its planned length shows the overrun rather than a time of day
    // that wrapped round midnight.
    TDateTime left = plannedTime - results.CzasPracy;
    m_timeLeft->SetCaption(left < 0 ? "-" + TimeToStr(-left) : TimeToStr(left));
    m_firstLevel->SetCaption(IntToStr(results.LevelStart));
    m_currentLevel->SetCaption(IntToStr(results.LevelStop));
    m_soundCount->SetCaption(IntToStr(results.Extra));
    m_corrections->SetCaption(IntToStr(results.Corrections));
    m_correct->SetCaption(IntToStr(results.Correct));
    m_wrong->SetCaption(IntToStr(results.Incorrect));
    m_late->SetCaption(IntToStr(results.TimeExp));

    // The percentages are shares of these three outcomes; corrections are not part of the sum.
    // With no answers yet the total becomes 1, so each share is 0 / 1 and shows as zero.
    int total = results.Correct + results.Incorrect + results.TimeExp;
    if (total == 0)
        total = 1;
    m_correctPercent->SetCaption(percentText(results.Correct, total));
    m_wrongPercent->SetCaption(percentText(results.Incorrect, total));
    m_latePercent->SetCaption(percentText(results.TimeExp, total));
    Show();
}
