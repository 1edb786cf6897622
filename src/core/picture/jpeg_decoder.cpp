#include "core/picture/jpeg_decoder.h"

#include "core/picture/jpeg_frame.h"
#include "core/picture/jpeg_scan.h"
#include "core/picture/jpeg_segments.h"

namespace topfland {
namespace {

// Reads everything up to the entropy-coded data; false for a file the decoder refuses.
bool readHeaders(JpegFileReader& reader, JpegDecoderState& state) {
    if (nextMarker(reader) != marker::soi)
        return false;
    const int frame = readHeaderSegments(reader, state);
    if (frame != marker::sof0 && frame != marker::sof1)
        return false;
    if (!readFrameHeader(reader, state))
        return false;
    if (readHeaderSegments(reader, state) != marker::sos)
        return false;
    return readScanHeader(reader, state) && scanIsDecodable(state);
}

std::unique_ptr<DecodedPicture> allocatePicture(const JpegDecoderState& state) {
    const std::int32_t width = roundUpToMcu(state.frameWidth);
    const std::int32_t height = roundUpToMcu(state.frameHeight);
    if (std::int64_t{width} * height > kMaxPicturePixels)
        return nullptr;

    auto picture = std::make_unique<DecodedPicture>();
    picture->frameWidth = state.frameWidth;
    picture->frameHeight = state.frameHeight;
    BitmapInfoHeader& header = picture->pictureHeader;
    header.width = width;
    header.height = height;
    header.sizeImage = static_cast<std::uint32_t>(width) * height * 3;
    header.xPelsPerMeter = pixelsPerMetre(state.units, state.horizontalDensity);
    header.yPelsPerMeter = pixelsPerMetre(state.units, state.verticalDensity);
    if (!picture->allocate(width, height))
        return nullptr;
    return picture;
}

}  // namespace

std::unique_ptr<DecodedPicture> decodeJpegFile(Platform& platform, const std::string& path,
                                               const CancelKeyCheck& checkCancelKey) {
    OpenStatus status = OpenStatus::ok;
    const std::unique_ptr<File> file = platform.files.open(path, OpenMode::readOnly, status);
    if (!file)
        return nullptr;
    JpegFileReader reader(*file);
    JpegDecoderState state(platform.trace);
    if (!readHeaders(reader, state))
        return nullptr;

    std::unique_ptr<DecodedPicture> picture = allocatePicture(state);
    if (!picture)
        return nullptr;
    // A cancelled decode gives no picture, nor does one whose data ended early.
    if (decodeScan(reader, state, *picture, checkCancelKey) != ScanResult::decoded)
        return nullptr;

    // The rows below the picture were decoded to fill the last MCU row, but are not shown.
    picture->pictureHeader.height = state.frameHeight;
    picture->storeHeader();
    return picture;
}

}  // namespace topfland
