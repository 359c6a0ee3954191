/*
 * Lays out one dialog of sample controls and wires some of them to a line of status text. The
 * constructor sets the form's caption, size and font, then runs BuildControls, which ends by
 * calling BuildList. After that the code runs from events: the handlers capture the form and
 * report through ShowStatus into StatusLabel, while the timer's Tick rewrites ClockLabel. Captions
 * and items are UTF-8 in the source and become CP1250 before a control gets them.
 */
#include "toolkit/gallery/GalleryForm.h"

#include "toolkit/DateTime.h"
#include "toolkit/MessageBoxFlags.h"
#include "toolkit/SysUtils.h"
#include "toolkit/TApplication.h"
#include "toolkit/TBitmap.h"
#include "toolkit/TButton.h"
#include "toolkit/TCheckBox.h"
#include "toolkit/TComboBox.h"
#include "toolkit/TEdit.h"
#include "toolkit/TFileChooser.h"
#include "toolkit/TGroupBox.h"
#include "toolkit/TImage.h"
#include "toolkit/TLabel.h"
#include "toolkit/TListBox.h"
#include "toolkit/TPanel.h"
#include "toolkit/TRadioButton.h"
#include "toolkit/TRadioGroup.h"
#include "toolkit/TShape.h"
#include "toolkit/TSpeedButton.h"
#include "toolkit/TTimer.h"
#include "toolkit/TUpDown.h"
#include "toolkit/gallery/SampleBitmap.h"

#include <filesystem>
#include <memory>

namespace {

// The form is the owner of every control made here, whatever its parent; parent only decides where
// the control sits, and left and top count from it. A null caption leaves the control's own
// caption untouched.
template <class T>
T* place(TForm& form, TWinControl* parent, int left, int top, int width, int height,
    char const* captionUtf8 = nullptr)
{
    T* control = new T(&form);
    control->SetParent(parent);
    control->SetBounds(left, top, width, height);
    if (captionUtf8)
        control->SetCaption(Utf8ToCp1250(captionUtf8));
    return control;
}

} // namespace

GalleryForm::GalleryForm(TComponent* owner)
    : TForm(owner)
{
    SetCaption(Utf8ToCp1250("Galeria kontrolek – zażółć gęślą jaźń"));
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetClientWidth(640);
    SetClientHeight(540);
    SetColor(clBtnFace);
    Font().SetName("Arial");
    Font().SetHeight(-13);
    BuildControls();
}

void GalleryForm::BuildControls()
{
    // Labels are placed with zero width and height and take their size from their text; the
    // snapshot test scans this one by its resulting Width() and Height().
    TitleLabel = place<TLabel>(*this, this, 16, 12, 0, 0, "Zażółć gęślą jaźń – ĄĘŁŃÓŚŹŻ ąęłńóśźż");
    TitleLabel->Font().SetHeight(-20);
    TitleLabel->Font().SetStyle(TFontStyles() << fsBold);
    TitleLabel->Font().SetColor(clNavy);

    ClockLabel = place<TLabel>(*this, this, 16, 44, 0, 0, "Zegar: 0 s");
    ClockTimer = new TTimer(this);
    // Tick prints its count as seconds, so the interval has to stay at 1000 ms for the caption to
    // be true.
    ClockTimer->SetInterval(1000);
    ClockTimer->OnTimer = [this](TObject*) { Tick(); };

    Panel = place<TPanel>(*this, this, 16, 72, 200, 60, "Panel z fazą");
    Panel->SetBevelInner(bvLowered);
    Panel->SetBevelOuter(bvRaised);
    Panel->SetBevelWidth(2);
    Panel->SetColor(RGB(140, 169, 217));

    RectangleShape = place<TShape>(*this, this, 232, 72, 90, 60);
    RectangleShape->Brush().SetColor(RGB(121, 227, 169));
    RectangleShape->Pen().SetColor(RGB(0, 128, 0));
    RectangleShape->Pen().SetWidth(6);
    CircleShape = place<TShape>(*this, this, 336, 72, 60, 60);
    CircleShape->SetShape(stCircle);
    CircleShape->Brush().SetColor(RGB(255, 232, 48));
    CircleShape->Pen().SetColor(RGB(255, 0, 0));
    CircleShape->Pen().SetWidth(3);

    Picture = place<TImage>(*this, this, 412, 72, 212, 150);
    // Stretch and proportional together scale by the smaller ratio: 160x120 in a 212x150 box gives
    // min(1.325, 1.25) = 1.25, a 200x150 picture, and centring leaves 6 pixels free on the left
    // and right.
    Picture->SetStretch(true);
    Picture->SetProportional(true);
    Picture->SetCenter(true);
    auto bitmap = std::make_unique<TBitmap>();
    auto const bytes = MakeSampleBitmap(160, 120);
    bitmap->LoadFromMemory(bytes.data(), bytes.size());
    // The bitmap is handed over here, so the local pointer must not be used afterwards.
    Picture->Picture().Assign(std::move(bitmap));

    MessageButton = place<TButton>(*this, this, 16, 148, 200, 30, "Pokaż komunikat…");
    MessageButton->OnClick = [this](TObject*) {
        // The call returns only once the box is answered, so the status below reports that answer;
        // anything other than IDYES counts as no.
        int const answer = Application->MessageBox(Utf8ToCp1250("Czy zamknąć okno komunikatu? Źdźbło łąki."),
            Utf8ToCp1250("Galeria – pytanie"), MB_YESNO | MB_ICONQUESTION);
        ShowStatus(Utf8ToCp1250(answer == IDYES ? "Odpowiedź: tak" : "Odpowiedź: nie"));
    };
    SpeedButton = place<TSpeedButton>(*this, this, 232, 148, 164, 30, "Szybki przycisk");
    SpeedButton->OnClick = [this](TObject*) { ShowStatus(Utf8ToCp1250("Naciśnięto szybki przycisk")); };

    CheckBox = place<TCheckBox>(*this, this, 16, 194, 200, 20, "płynne kasowanie");
    // Starting values are set before the handler is attached, here and for the combo and the list:
    // ShowStatus needs StatusLabel, which is still null until near the end of this method.
    CheckBox->SetChecked(true);
    CheckBox->OnClick = [this](TObject*) {
        ShowStatus(Utf8ToCp1250(CheckBox->Checked() ? "Pole zaznaczone" : "Pole odznaczone"));
    };

    ModeGroup = place<TGroupBox>(*this, this, 16, 226, 200, 80, "Tryb pracy");
    // The radio buttons' parent is the group box, so their tops of 24 and 48 fall within its
    // height of 80 and not near the top of the form.
    SingleRadio = place<TRadioButton>(*this, ModeGroup, 16, 24, 170, 20, "pojedyncze zdania");
    GroupRadio = place<TRadioButton>(*this, ModeGroup, 16, 48, 170, 20, "grupy zdań");
    SingleRadio->SetChecked(true);

    TempoGroup = place<TRadioGroup>(*this, this, 232, 194, 164, 112, "Tempo");
    for (char const* item : { "wolne (domyślne)", "normalne", "szybkie" })
        TempoGroup->Items().Add(Utf8ToCp1250(item));
    TempoGroup->SetItemIndex(1);

    Combo = place<TComboBox>(*this, this, 412, 238, 212, 24);
    Combo->SetStyle(csDropDownList);
    Combo->SetColor(clInfoBk);
    Combo->SetCtl3D(false);
    for (char const* item : { "Ludzie", "Owoce i warzywa", "Jedzenie", "Dom", "Klimat", "Ubrania",
             "Transport", "Przedmioty różne", "Określenia" })
        Combo->Items().Add(Utf8ToCp1250(item));
    Combo->SetItemIndex(0);
    Combo->OnChange = [this](TObject*) { ShowStatus(Utf8ToCp1250("Zestaw: ") + Combo->Text()); };

    Edit = place<TEdit>(*this, this, 412, 278, 40, 24);
    Edit->SetColor(clInfoBk);
    Edit->SetCtl3D(false);
    // The edit starts at 412 and is 40 wide, so the up-down at 452 touches its right edge; with
    // equal top and height the pair looks like one field. Moving or resizing one means adjusting
    // the other.
    UpDown = place<TUpDown>(*this, this, 452, 278, 17, 24);
    UpDown->SetMin(10);
    UpDown->SetMax(100);
    UpDown->SetIncrement(5);
    // The range of 10 to 100 is in place before the position, so 50 is set against the final
    // limits; one step up from it gives 55.
    UpDown->SetPosition(50);
    UpDown->SetAssociate(Edit);
    place<TLabel>(*this, this, 474, 282, 0, 0, "% brakujących liter");

    StatusLabel = place<TLabel>(*this, this, 16, 330, 0, 0, "Gotowe – kliknij coś.");
    StatusLabel->Font().SetColor(clMaroon);
    // Comes last because the handlers BuildList attaches write to StatusLabel, which must exist by
    // then.
    BuildList();
}

void GalleryForm::BuildList()
{
    List = place<TListBox>(*this, this, 16, 360, 380, 164);
    List->SetPictureSize(48);
    // Sides run 24, 36, 48, 60, 72 and widths are 24 more, so the pictures go from 48x24, just as
    // wide as the list's picture size of 48, up to 96x72, twice as wide.
    int side = 24;
    for (char const* item : { "Mama", "Tata", "Apteka przy ulicy Źródlanej", "Pies Burek", "Ogród" }) {
        int const index = List->Items().Add(Utf8ToCp1250(item));
        auto picture = std::make_shared<TBitmap>();
        auto const bytes = MakeSampleBitmap(side + 24, side);
        picture->LoadFromMemory(bytes.data(), bytes.size());
        // Add returns the new line's index, which ties the picture to its own text.
        List->SetPicture(index, std::move(picture));
        side += 12;
    }
    List->SetItemIndex(1);
    List->OnChange
        = [this](TObject*) { ShowStatus(Utf8ToCp1250("Wiersz: ") + List->Items()[List->ItemIndex()]); };
    List->OnActivate
        = [this](TObject*) { ShowStatus(Utf8ToCp1250("Otwarto: ") + List->Items()[List->ItemIndex()]); };

    ChooseButton = place<TButton>(*this, this, 412, 360, 212, 30, "Wybierz obraz…");
    ChooseButton->OnClick = [this](TObject*) { ChoosePicture(); };
}

void GalleryForm::ChoosePicture()
{
    // With an error code current_path does not throw for a failed lookup but returns an empty
    // path, so a missing working folder does not stop the chooser from being opened.
    std::error_code ignored;
    auto const chosen = ChoosePictureFile(this, "Galeria – wybierz obraz",
        std::filesystem::current_path(ignored), { ".jpg", ".jpeg", ".png", ".bmp" });
    // The result tests false when nothing was chosen, so it is dereferenced only in the first
    // branch.
    ShowStatus(chosen ? Utf8ToCp1250("Obraz: ") + Utf8ToCp1250(chosen->filename().string())
                      : Utf8ToCp1250("Nie wybrano obrazu"));
}

void GalleryForm::Tick()
{
    // Counted before the caption is built, so the first tick shows 1 s. In a headless run Now()
    // follows the virtual clock, as the timer does.
    ++m_ticks;
    ClockLabel->SetCaption(Utf8ToCp1250("Zegar: ") + IntToStr(m_ticks) + " s, " + TimeToStr(Now()));
}

// The text must already be CP1250, since it goes to the label unconverted; that lets callers join
// converted literals with text read back from controls.
void GalleryForm::ShowStatus(const AnsiString& text)
{
    StatusLabel->SetCaption(text);
}
