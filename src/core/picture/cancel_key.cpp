/*
 * Tells whether a pending key press stops a picture decode; the setting is tested first, so with
 * its bit off no key counts.
 */
#include "core/picture/cancel_key.h"

#include "core/settings/settings.h"

namespace topfland {

int checkCancelKey(std::int32_t searchFlags, int pendingKeyDown) {
    if ((searchFlags & searchflag::cancelPictureLoading) == 0)
        return 0;
    switch (pendingKeyDown) {
        case virtualkey::f3:
        case virtualkey::f4:
        case virtualkey::add:
        case virtualkey::subtract:
            return 1;
        default:
            return 0;
    }
}

}  // namespace topfland
