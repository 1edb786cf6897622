// The kit's guards for GDI objects, device contexts, selections, paint cycles and the wait
// cursor (ScopedGdiObject, ScopedSelection, ScopedWindowDC, ScopedCreatedDC, ScopedPaint,
// ScopedWaitCursor). They are defined where the companion libraries can include them too.
#pragma once

#include "dll/win32/scoped_win32.h"
