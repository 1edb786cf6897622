// The kit's guards for GDI objects, device contexts, selections, paint cycles and the wait
// cursor (ScopedGdiObject, ScopedSelection, ScopedWindowDC, ScopedCreatedDC, ScopedPaint,
// ScopedWaitCursor). They are defined beside the Win32 seam, which uses them too.
#pragma once

#include "shell/platform/scoped_win32.h"
