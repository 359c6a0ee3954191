/*
 * Builds a form with the controls of an exercise screen and lets a test lay a computed grid over
 * them. MakeForm must run first, because it fills controls with the pointers, size and font that
 * the layout works on. LayOutGrid reads settings afresh at each call, so a test can change them
 * and lay out the same form again.
 */
#pragma once
// Test support: a bare form of a given size with the controls the task layout places,
// made the way the exercise form makes them, handed over as TaskControls.

#include "model/Caktualnecw.h"
#include "model/Cproperties.h"
#include "model/ScreenGrid.h"
#include "model/TaskControls.h"
#include "testsupport/HeadlessTest.h"
#include "toolkit/TForm.h"
#include "toolkit/TImage.h"
#include "toolkit/TLabel.h"
#include "toolkit/TPanel.h"
#include "toolkit/TShape.h"

#include <memory>
#include <string>

// The form is held by a smart pointer, while controls has plain pointers to what MakeForm created.
// A second MakeForm replaces both, so a test should not keep a control's pointer across it.
class TaskLayoutTest : public HeadlessTest {
protected:
    /// Makes a borderless W x H form with its centre panel and every task control.
    void MakeForm(int W, int H)
    {
        // The screen gets the form's size, so the form at 0, 0 covers it exactly.
        headless->SetScreenSize(W, H);
        form = std::make_unique<TForm>(nullptr);
        form->SetBorderStyle(bsNone);
        form->SetBounds(0, 0, W, H);
        form->SetColor(RGB(125, 210, 164));
        form->Font().SetName("Arial");
        form->Font().SetHeight(-37);
        auto* centre = new TPanel(form.get());
        centre->SetParent(form.get());
        centre->SetAlign(alClient);
        centre->SetBevelOuter(bvNone);
        centre->SetParentColor(true);
        // Starts from a blank record, so no pointer to an earlier form's controls is left in it.
        controls = TaskControls {};
        controls.CenterPanel = centre;
        controls.Width = W;
        controls.Height = H;
        // Taken after the name and height are set above, so the layout gets Arial at -37.
        controls.Font = form->Font();
        controls.RamkaObrazka = Make<TShape>(centre);
        controls.RamkaObrazka->Pen().SetColor(RGB(0, 128, 0));
        controls.RamkaObrazka->Pen().SetWidth(8);
        // The same colour as the form's, so the inside of the picture frame matches the
        // background.
        controls.RamkaObrazka->Brush().SetColor(RGB(125, 210, 164));
        controls.Image = Make<TImage>(centre);
        auto* keyboardArea = new TPanel(form.get());
        keyboardArea->SetParent(centre);
        controls.PParent = keyboardArea;
        controls.LWyraz = Make<TLabel>(centre);
        controls.LWyraz->SetCaption(" kot ");
        // A row gets three controls of its own and three more for each cell: with 10 cells that
        // would be 3 + 3 * 10 = 33.
        for (int r = 0; r < TaskControls::SentenceRows; ++r) {
            controls.LZdanie[r] = Make<TLabel>(centre);
            controls.LZdanie[r]->SetAlignment(taRightJustify);
            controls.LZdanie[r]->SetTransparent(true);
            controls.LZdanie[r]->SetLayout(tlCenter);
            controls.SWyraz[r] = Make<TShape>(centre);
            controls.SWyraz[r]->Brush().SetColor(RGB(121, 227, 169));
            controls.LSpec[r] = Make<TLabel>(centre);
            controls.LSpec[r]->SetTransparent(true);
            controls.LSpec[r]->SetLayout(tlCenter);
            for (int c = 0; c < TaskControls::CellsPerRow; ++c) {
                controls.Podswietlenia[r][c] = Make<TShape>(centre);
                controls.Podswietlenia[r][c]->Brush().SetColor(RGB(255, 251, 236));
                controls.Kratki[r][c] = Make<TShape>(centre);
                controls.Kratki[r][c]->Brush().SetColor(RGB(255, 251, 236));
                controls.EtykietyLiter[r][c] = Make<TLabel>(centre);
                // Without this the label would fit itself to its caption and lose the cell's
                // bounds, within which the letter is centred.
                controls.EtykietyLiter[r][c]->SetAutoSize(false);
                controls.EtykietyLiter[r][c]->SetTransparent(true);
                controls.EtykietyLiter[r][c]->SetAlignment(taCenter);
                controls.EtykietyLiter[r][c]->SetLayout(tlCenter);
            }
        }
    }

    /// The grid for the current settings, as the form lays it out before every task.
    ScreenGrid LayOutGrid(bool keyboardExists = false)
    {
        // One kind serves both Compute and Apply, so the controls are placed for the same keyboard
        // the grid was computed for.
        const KeyboardKind kind = KeyboardKindFor(settings, keyboardExists);
        ScreenGrid grid = ScreenGrid::Compute(controls.Width, controls.Height, kind, settings.Pojedyncze);
        grid.Apply(controls, kind, settings.Obrazek);
        return grid;
    }

    // Makes a control with the form as constructor argument and parent as its container. Needs
    // MakeForm's form, since the pointer is null before that.
    template <class T>
    T* Make(TWinControl* parent)
    {
        auto* control = new T(form.get());
        control->SetParent(parent);
        return control;
    }

    std::unique_ptr<TForm> form;
    TaskControls controls;
    // MakeForm leaves settings and task alone, so what a test has put in them also holds for a
    // second form.
    CProperties settings;
    CAktualneCw task;
};
