/*
 * Asks the application's backend for the pointer position, or gives (0, 0) while there is no
 * application.
 */
#include "toolkit/TMouse.h"

#include "toolkit/Backend.h"
#include "toolkit/TApplication.h"

TMouse* Mouse = new TMouse();

TPoint TMouse::CursorPos() const
{
    return Application ? Application->GetBackend().CursorPos() : TPoint();
}
