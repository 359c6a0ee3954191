#include "model/Cpolozenia.h"

#include "toolkit/TImage.h"
#include "toolkit/TLabel.h"

#include <typeinfo>

void CPolozenia::Zastosuj(TComponent* component) const
{
    if (component == nullptr)
        return;
    // Only the exact kinds: a derived control has its own idea of its bounds.
    if (typeid(*component) != typeid(TImage) && typeid(*component) != typeid(TLabel))
        return;
    auto* control = static_cast<TControl*>(component);
    control->SetLeft(Left);
    control->SetTop(Top);
    control->SetHeight(Height);
    control->SetWidth(Width);
}
