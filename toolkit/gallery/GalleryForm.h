#pragma once

#include "toolkit/TForm.h"

class TButton;
class TCheckBox;
class TComboBox;
class TEdit;
class TGroupBox;
class TImage;
class TLabel;
class TListBox;
class TPanel;
class TRadioButton;
class TRadioGroup;
class TShape;
class TSpeedButton;
class TTimer;
class TUpDown;

/// One form with every kind of control the toolkit has, captioned in Polish, a label that a
/// timer keeps up to date and a button that opens a message box. Every control is owned by
/// the form; the pointers below only name them.
class GalleryForm : public TForm {
public:
    explicit GalleryForm(TComponent* owner);

    TLabel* TitleLabel { nullptr };
    TLabel* ClockLabel { nullptr };
    TTimer* ClockTimer { nullptr };
    TPanel* Panel { nullptr };
    TShape* RectangleShape { nullptr };
    TShape* CircleShape { nullptr };
    TImage* Picture { nullptr };
    TButton* MessageButton { nullptr };
    TSpeedButton* SpeedButton { nullptr };
    TCheckBox* CheckBox { nullptr };
    TGroupBox* ModeGroup { nullptr };
    TRadioButton* SingleRadio { nullptr };
    TRadioButton* GroupRadio { nullptr };
    TRadioGroup* TempoGroup { nullptr };
    TComboBox* Combo { nullptr };
    TEdit* Edit { nullptr };
    TUpDown* UpDown { nullptr };
    TLabel* StatusLabel { nullptr };
    TListBox* List { nullptr };
    TButton* ChooseButton { nullptr };

    /// How many times the timer has ticked.
    int Ticks() const { return m_ticks; }

private:
    void BuildControls();
    void Tick();
    void ShowStatus(const AnsiString& text);
    void BuildList();
    void ChoosePicture();

    int m_ticks { 0 };
};
