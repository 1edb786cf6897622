/*
 * Opens a JPEG file and decodes it into a DecodedPicture, or gives the reason it could not. One
 * reader and one state pass through all the steps: the start marker, the segments up to the frame
 * header, then either a single sequential scan or a series of progressive ones. Each step takes up
 * the file where the last one stopped and relies on what the state has gathered, so the order is
 * that of the file. Reasons travel upwards as PictureFailure values, with none meaning that the
 * next step may run.
 */
#include "core/picture/jpeg_decoder.h"

#include "core/picture/jpeg_frame.h"
#include "core/picture/jpeg_scan.h"
#include "core/picture/jpeg_segments.h"
#include "core/picture/progressive_coefficients.h"
#include "core/picture/progressive_scan.h"

namespace topfland {
namespace {

// A refusal of what was read so far: the file is cut short when it ended on the way.
PictureFailure refusal(const JpegFileReader& reader) {
    return reader.endReached() ? PictureFailure::cutShort : PictureFailure::damaged;
}

// Only cutShort leaves the switch, so the return after it serves that case.
PictureFailure failureOf(ScanResult result) {
    switch (result) {
        case ScanResult::decoded:
            return PictureFailure::none;
        case ScanResult::cancelled:
            return PictureFailure::cancelled;
        case ScanResult::cutShort:
            break;
    }
    return PictureFailure::cutShort;
}

// A JPEG file starts with its start-of-image marker, nothing before it.
PictureFailure readStartOfImage(JpegFileReader& reader) {
    const int first = reader.next();
    // A negative value means there was no byte to read, so here the file has no content at all.
    if (first < 0)
        return PictureFailure::empty;
    // The second byte is read only after an FF. A file that ends right after that FF is notJpeg,
    // not cutShort.
    return first == 0xFF && reader.next() == marker::soi ? PictureFailure::none
                                                         : PictureFailure::notJpeg;
}

// What a frame marker says about the coding: the decoder reads SOF0, SOF1 and SOF2.
PictureFailure codingOf(int frame, const JpegFileReader& reader) {
    switch (frame) {
        case marker::sof0:
        case marker::sof1:
        case marker::sof2:
            return PictureFailure::none;
        case 0xC3:  // lossless
        case 0xC5:  // the hierarchical ones
        case 0xC6:
        case 0xC7:
            return PictureFailure::otherCodingProcess;
        case 0xC9:  // arithmetic coding
        case 0xCA:
        case 0xCB:
        case 0xCD:
        case 0xCE:
        case 0xCF:
            return PictureFailure::arithmeticCoding;
        // Also reached when a scan or the end of the image comes before any frame header.
        default:
            return refusal(reader);
    }
}

bool fitsPixelLimit(const JpegDecoderState& state) {
    // Widened before multiplying: two sides of 65,535 give 4,294,836,225, more than a signed
    // 32-bit product holds. The rounded sizes count, as those are what gets allocated.
    return std::int64_t{roundUpToMcu(state.frameWidth)} * roundUpToMcu(state.frameHeight) <=
           kMaxPicturePixels;
}

// Null stands both for a picture over the limit and for memory that could not be had; allocateInto
// reports either as tooLarge.
std::unique_ptr<DecodedPicture> allocatePicture(const JpegDecoderState& state) {
    if (!fitsPixelLimit(state))
        return nullptr;
    // With an MCU of 16 x 16, a frame of 100 x 50 gets 112 x 64 pixels, so the scan decoder can
    // write whole MCUs.
    const std::int32_t width = roundUpToMcu(state.frameWidth);
    const std::int32_t height = roundUpToMcu(state.frameHeight);
    auto picture = std::make_unique<DecodedPicture>();
    picture->frameWidth = state.frameWidth;
    picture->frameHeight = state.frameHeight;
    BitmapInfoHeader& header = picture->pictureHeader;
    header.width = width;
    header.height = height;
    // Three bytes a pixel, multiplied as unsigned because of the cast: 1024 x 768 gives 2,359,296.
    header.sizeImage = static_cast<std::uint32_t>(width) * height * 3;
    header.xPelsPerMeter = pixelsPerMetre(state.units, state.horizontalDensity);
    header.yPelsPerMeter = pixelsPerMetre(state.units, state.verticalDensity);
    if (!picture->allocate(width, height))
        return nullptr;
    return picture;
}

// The scan header behind the marker code, when it is one: none when decodable says the
// decoder takes the scan.
PictureFailure readScan(JpegFileReader& reader, JpegDecoderState& state, int code,
                        bool (*decodable)(const JpegDecoderState&)) {
    // The scan header is read only behind an SOS marker; with any other code the reader stays
    // where it is.
    if (code != marker::sos || !readScanHeader(reader, state))
        return refusal(reader);
    // A header that was read in full but does not suit the decoder is damaged, even if the reader
    // has met the end.
    return decodable(state) ? PictureFailure::none : PictureFailure::damaged;
}

// A picture of the frame's size, or why there is none.
PictureFailure allocateInto(std::unique_ptr<DecodedPicture>& picture,
                            const JpegDecoderState& state) {
    picture = allocatePicture(state);
    return picture ? PictureFailure::none : PictureFailure::tooLarge;
}

// The one scan of a sequential file, decoded straight into the picture.
PictureFailure decodeSequential(JpegFileReader& reader, JpegDecoderState& state,
                                std::unique_ptr<DecodedPicture>& picture,
                                const CancelKeyCheck& checkCancelKey) {
    // The argument is evaluated first, so segments between the frame and scan headers are in the
    // state before the scan is judged.
    PictureFailure failure =
        readScan(reader, state, readHeaderSegments(reader, state), sequentialScanIsDecodable);
    // Memory for the picture is taken only once the scan is accepted.
    if (failure == PictureFailure::none)
        failure = allocateInto(picture, state);
    if (failure != PictureFailure::none)
        return failure;
    return failureOf(decodeScan(reader, state, *picture, checkCancelKey));
}

// Scan after scan into the coefficients up to the end-of-image marker, then the picture.
PictureFailure decodeProgressive(JpegFileReader& reader, JpegDecoderState& state,
                                 std::unique_ptr<DecodedPicture>& picture,
                                 const CancelKeyCheck& checkCancelKey) {
    // Checked ahead of the coefficients, since the picture, whose allocation checks it too, comes
    // only after the last scan.
    if (!fitsPixelLimit(state))
        return PictureFailure::tooLarge;
    ProgressiveCoefficients coefficients;
    bool scanned = false;
    for (;;) {
        const int code = readHeaderSegments(reader, state);
        // An end marker before any scan does not end the loop: readScan refuses it, as it is not
        // SOS.
        if (code == marker::eoi && scanned)
            break;
        if (const PictureFailure failure =
                readScan(reader, state, code, progressiveScanIsDecodable);
            failure != PictureFailure::none)
            return failure;
        // Allocated for the first scan only; later scans add to the same coefficients.
        if (!scanned && !coefficients.allocate(state))
            return PictureFailure::tooLarge;
        scanned = true;
        const ScanResult result =
            decodeProgressiveScan(reader, state, coefficients, checkCancelKey);
        // A scan that is cut short or cancelled ends the decoding without a picture, even when
        // earlier scans were complete.
        if (result != ScanResult::decoded)
            return failureOf(result);
    }
    if (const PictureFailure failure = allocateInto(picture, state);
        failure != PictureFailure::none)
        return failure;
    return failureOf(outputCoefficients(coefficients, state, *picture, checkCancelKey));
}

PictureFailure decode(JpegFileReader& reader, JpegDecoderState& state,
                      std::unique_ptr<DecodedPicture>& picture,
                      const CancelKeyCheck& checkCancelKey) {
    if (const PictureFailure start = readStartOfImage(reader); start != PictureFailure::none)
        return start;
    const int frame = readHeaderSegments(reader, state);
    if (const PictureFailure coding = codingOf(frame, reader); coding != PictureFailure::none)
        return coding;
    const PictureFailure header = readFrameHeader(reader, state);
    // A frame header that ran into the end of the file becomes cutShort here; other reasons pass
    // unchanged.
    if (header == PictureFailure::damaged)
        return refusal(reader);
    if (header != PictureFailure::none)
        return header;
    const PictureFailure failure = frame == marker::sof2
                                       ? decodeProgressive(reader, state, picture, checkCancelKey)
                                       : decodeSequential(reader, state, picture, checkCancelKey);
    if (failure != PictureFailure::none)
        return failure;
    // The rows below the picture were decoded to fill the last MCU row, but are not shown.
    picture->pictureHeader.height = state.frameHeight;
    // Stored after the height is final. The width stays rounded up to whole MCUs, and frameWidth
    // keeps the real one.
    picture->storeHeader();
    return PictureFailure::none;
}

}  // namespace

JpegDecodeResult decodeJpegFile(Platform& platform, const std::string& path,
                                const CancelKeyCheck& checkCancelKey) {
    OpenStatus status = OpenStatus::ok;
    const std::unique_ptr<File> file = platform.files.open(path, OpenMode::readOnly, status);
    if (!file) {
        return {nullptr, status == OpenStatus::notFound ? PictureFailure::missing
                                                        : PictureFailure::unreadable};
    }
    // Declared after file, so the reader is gone before the file it reads from is closed.
    JpegFileReader reader(*file);
    JpegDecoderState state(platform.trace);
    JpegDecodeResult result;
    result.failure = decode(reader, state, result.picture, checkCancelKey);
    // A scan can fail after the picture was allocated; dropping it here means a failure never
    // comes with a half-decoded picture.
    if (result.failure != PictureFailure::none)
        result.picture.reset();
    return result;
}

}  // namespace topfland
