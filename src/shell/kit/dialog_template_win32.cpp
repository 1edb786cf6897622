/*
 * Opens modal and modeless dialogs from a resource template whose font size is first changed to
 * the one in the settings. Both entry points get an adjusted copy from loadTemplate and hand it to
 * the matching Win32 call. An empty copy is the sign of failure, which they turn into null or -1.
 */
#include "shell/kit/dialog_template_win32.h"

#include <cstring>
#include <vector>

#include "core/ui/dialog_template.h"
#include "shell/kit/shell_win32.h"

namespace topfland {
namespace {

// The resource memory is read-only, so the size is changed in a copy. The copy is kept in
// 32-bit words, as dialog templates must be aligned.
std::vector<DWORD> loadTemplate(HINSTANCE instance, const char* resourceName, int fontSize) {
    const HRSRC resource = FindResourceA(instance, resourceName, RT_DIALOG);
    if (!resource)
        return {};
    const HGLOBAL loaded = LoadResource(instance, resource);
    const void* data = loaded ? LockResource(loaded) : nullptr;
    const DWORD size = SizeofResource(instance, resource);
    if (!data || size == 0)
        return {};
    // Rounded up to whole words: 10 bytes take 3 words, and the 2 spare bytes stay zero. The font
    // change below is still told the true size of 10.
    std::vector<DWORD> copy((size + sizeof(DWORD) - 1) / sizeof(DWORD));
    std::memcpy(copy.data(), data, size);
    applyDialogFontSize(reinterpret_cast<unsigned char*>(copy.data()), size,
                        kDesignedDialogFontSize, fontSize);
    return copy;
}

}  // namespace

HWND createDialogFromTemplate(Shell& shell, const char* resourceName, HWND owner,
                              DLGPROC dialogProcedure, LPARAM parameter) {
    const auto copy = loadTemplate(shell.instance, resourceName, shell.settings.dialogFontSize);
    if (copy.empty())
        return nullptr;
    // The template is needed only while the dialog is being created, so the copy may go when this
    // function returns, although the dialog lives on.
    return CreateDialogIndirectParamA(shell.instance,
                                      reinterpret_cast<const DLGTEMPLATE*>(copy.data()), owner,
                                      dialogProcedure, parameter);
}

INT_PTR runDialogFromTemplate(Shell& shell, const char* resourceName, HWND owner,
                              DLGPROC dialogProcedure, LPARAM parameter) {
    const auto copy = loadTemplate(shell.instance, resourceName, shell.settings.dialogFontSize);
    // -1 keeps a missing template apart from a handler that ended its dialog with 0.
    if (copy.empty())
        return -1;
    return DialogBoxIndirectParamA(shell.instance,
                                   reinterpret_cast<const DLGTEMPLATE*>(copy.data()), owner,
                                   dialogProcedure, parameter);
}

}  // namespace topfland
