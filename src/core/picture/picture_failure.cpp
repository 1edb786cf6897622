/*
 * Turns a failure into one German line for the user. Problems with the file itself name its path,
 * while format and size limits leave it out. Most unsupported JPEG kinds differ only in the words
 * in brackets, which notShown puts into a shared sentence.
 */
#include "core/picture/picture_failure.h"

namespace topfland {
namespace {

std::string notShown(const char* kind) {
    return std::string("Dieses Bildformat kann Topfland nicht zeigen (") + kind + ").";
}

}  // namespace

std::string pictureFailureText(PictureFailure failure, const std::string& path) {
    // Without a default label, compilers that warn about unhandled enumerators can point out a
    // failure added without a text.
    switch (failure) {
        case PictureFailure::missing:
            return "Die Bilddatei fehlt: " + path;
        case PictureFailure::unreadable:
            return "Die Bilddatei lässt sich nicht öffnen: " + path;
        case PictureFailure::empty:
            return "Die Bilddatei ist leer: " + path;
        case PictureFailure::notJpeg:
            return "Dieses Bildformat kann Topfland nicht zeigen (kein JPEG).";
        case PictureFailure::cutShort:
            return "Die Bilddatei ist unvollständig: " + path;
        case PictureFailure::damaged:
            return "Die Bilddatei ist beschädigt: " + path;
        case PictureFailure::tooLarge:
            return "Das Bild ist zu groß zum Anzeigen.";
        case PictureFailure::arithmeticCoding:
            return notShown("arithmetisch");
        case PictureFailure::otherCodingProcess:
            return notShown("Sonderkodierung");
        case PictureFailure::moreThanEightBits:
            return notShown("mehr als 8 Bit");
        case PictureFailure::cmyk:
            return notShown("CMYK");
        case PictureFailure::otherSampling:
            return notShown("Farbabtastung");
        case PictureFailure::none:
        case PictureFailure::cancelled:
            break;
    }
    // A value outside the enumeration ends here too and gives an empty line.
    return {};
}

}  // namespace topfland
