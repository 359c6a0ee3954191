/*
 * Builds a message box as a modal form from flags that pack the button set, the icon and the
 * default button into separate hex digits. The constructor lays out the label and the button row
 * and sizes the client area round them, Run shows the form and turns its modal result into the
 * answer, and Paint draws the icon in the space the constructor left for it. Modal results serve
 * directly as ID answers, for the captions and for the return value, so the two sets of numbers
 * must agree.
 */
#include "toolkit/MessageBoxForm.h"

#include "toolkit/MessageBoxFlags.h"
#include "toolkit/ModalMessageBox.h"
#include "toolkit/SysUtils.h"
#include "toolkit/TButton.h"
#include "toolkit/TLabel.h"

#include <algorithm>

namespace {

/// The answers of the buttons a box of this type shows, left to right.
std::vector<TModalResult> ButtonsFor(int type)
{
    switch (type) {
    case MB_OKCANCEL:
        return { mrOk, mrCancel };
    case MB_ABORTRETRYIGNORE:
        return { mrAbort, mrRetry, mrIgnore };
    case MB_YESNOCANCEL:
        return { mrYes, mrNo, mrCancel };
    case MB_YESNO:
        return { mrYes, mrNo };
    case MB_RETRYCANCEL:
        return { mrRetry, mrCancel };
    default:
        return { mrOk };
    }
}

// The constructor and Paint share the margin and icon size, which is what keeps the label clear of
// the drawn icon.
constexpr int kMargin = 12;
constexpr int kIconSize = 32;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;
constexpr int kButtonGap = 6;

} // namespace

const char* MessageBoxButtonCaptionUtf8(int answer)
{
    switch (answer) {
    case IDOK:
        return "OK";
    case IDCANCEL:
        return "Anuluj";
    case IDABORT:
        return "Przerwij";
    case IDRETRY:
        return "Ponów próbę";
    case IDIGNORE:
        return "Zignoruj";
    case IDYES:
        return "Tak";
    case IDNO:
        return "Nie";
    default:
        return "";
    }
}

MessageBoxForm::MessageBoxForm(const AnsiString& text, const AnsiString& caption, int flags)
    : TForm(nullptr)
    , m_flags(flags)
{
    SetBorderStyle(bsDialog);
    SetPosition(poOwnerFormCenter);
    SetCaption(caption);
    bool icon = (flags & MB_ICONMASK) != 0;

    m_text = new TLabel(this);
    m_text->SetParent(this);
    // An ampersand in the message shows as itself instead of underlining the next letter.
    m_text->SetShowAccelChar(false);
    m_text->SetCaption(text);
    int textLeft = icon ? kMargin + kIconSize + kMargin : kMargin;
    // Text shorter than the icon is centred on it: a label 13 high gets top 12 + (32 - 13) / 2 =
    // 21. The caption is set first because the label's size is used here and below.
    int textTop = kMargin + (icon && m_text->Height() < kIconSize ? (kIconSize - m_text->Height()) / 2 : 0);
    m_text->SetLeft(textLeft);
    m_text->SetTop(textTop);

    std::vector<TModalResult> choices = ButtonsFor(flags & MB_TYPEMASK);
    // Gaps lie only between buttons: three take 3 * 75 + 2 * 6 = 237.
    int rowWidth = int(choices.size()) * kButtonWidth + (int(choices.size()) - 1) * kButtonGap;
    int contentBottom = std::max(m_text->Top() + m_text->Height(), icon ? kMargin + kIconSize : 0);
    int width = std::max({ textLeft + m_text->Width() + kMargin, rowWidth + 2 * kMargin, 120 });
    int buttonsTop = contentBottom + 14;
    SetClientWidth(width);
    SetClientHeight(buttonsTop + kButtonHeight + kMargin);

    // MB_DEFBUTTON2 (0x0100) gives index 1. A number past the last button falls back to the last
    // one, so MB_DEFBUTTON3 on a Yes/No box selects No.
    int defaultIndex = std::min((flags & MB_DEFMASK) >> 8, int(choices.size()) - 1);
    bool hasCancel
        = std::any_of(choices.begin(), choices.end(), [](TModalResult result) { return result == mrCancel; });
    int x = (width - rowWidth) / 2;
    for (std::size_t i = 0; i < choices.size(); ++i) {
        auto* button = new TButton(this);
        button->SetParent(this);
        button->SetCaption(Utf8ToCp1250(MessageBoxButtonCaptionUtf8(choices[i])));
        button->SetModalResult(choices[i]);
        button->SetBounds(x, buttonsTop, kButtonWidth, kButtonHeight);
        // Esc answers Cancel; a box with only OK takes Esc as OK.
        button->SetCancel(choices[i] == mrCancel || (!hasCancel && choices.size() == 1));
        if (int(i) == defaultIndex) {
            button->SetDefault(true);
            SetActiveControl(button);
        }
        m_buttons.push_back(button);
        x += kButtonWidth + kButtonGap;
    }
}

int MessageBoxForm::Run()
{
    int result = ShowModal();
    // An MB_OK box has no Cancel button, so a cancel result, such as from closing the window, is
    // reported as its only answer.
    if (result == mrCancel && (m_flags & MB_TYPEMASK) == MB_OK)
        return IDOK;
    return result;
}

void MessageBoxForm::Paint()
{
    TForm::Paint();
    int icon = m_flags & MB_ICONMASK;
    if (!icon)
        return;
    TCanvas& canvas = Canvas();
    // Question and information icons share the blue face and differ only in the mark.
    TColor face = icon == MB_ICONERROR ? clRed : icon == MB_ICONWARNING ? clYellow : clBlue;
    const char* mark = icon == MB_ICONERROR ? "X"
        : icon == MB_ICONWARNING            ? "!"
        : icon == MB_ICONQUESTION           ? "?"
                                            : "i";
    canvas.Pen().SetColor(icon == MB_ICONWARNING ? clBlack : face);
    canvas.Pen().SetWidth(1);
    canvas.Brush().SetColor(face);
    canvas.Brush().SetStyle(bsSolid);
    canvas.Ellipse(kMargin, kMargin, kMargin + kIconSize, kMargin + kIconSize);
    canvas.Font().SetName("Arial");
    canvas.Font().SetHeight(-22);
    canvas.Font().SetStyle(TFontStyles() << fsBold);
    canvas.Font().SetColor(icon == MB_ICONWARNING ? clBlack : clWhite);
    // A clear brush keeps the text from painting a box over the disc. The font must be set by now,
    // since TextExtent measures the mark for centring.
    canvas.Brush().SetStyle(bsClear);
    TSize size = canvas.TextExtent(mark);
    canvas.TextOut(kMargin + (kIconSize - size.cx) / 2, kMargin + (kIconSize - size.cy) / 2, mark);
}

int RunModalMessageBox(const AnsiString& text, const AnsiString& caption, int flags)
{
    MessageBoxForm box(text, caption, flags);
    return box.Run();
}
