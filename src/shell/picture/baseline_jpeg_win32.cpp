/*
 * Decodes a picture held in memory through WIC and writes its first frame to disk as a 24-bit
 * JPEG. saveAsBaselineJpeg sets up COM, makes the factory and hands it to convert, which builds
 * the reading side (stream, decoder, converter) and then the writing side. Each step runs only if
 * the one before succeeded, and a failure at any of them comes back as false.
 */
#include "shell/picture/baseline_jpeg_win32.h"

#include <windows.h>
#include <wincodec.h>

namespace topfland {
namespace {

// Releases a COM interface when it goes.
template <typename Interface>
class Held {
  public:
    Held() = default;
    ~Held() {
        if (pointer_)
            pointer_->Release();
    }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    // For the out-parameter of a creating call. It overwrites the pointer without releasing it, so
    // the holder must still be empty.
    Interface** put() { return &pointer_; }
    Interface* operator->() const { return pointer_; }
    Interface* get() const { return pointer_; }

  private:
    Interface* pointer_ = nullptr;
};

class ComScope {
  public:
    ComScope() : result_(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}
    ~ComScope() {
        // S_FALSE (COM was already set up on this thread) also counts as success and needs its
        // CoUninitialize; a failed call must not be balanced by one.
        if (SUCCEEDED(result_))
            CoUninitialize();
    }
    ComScope(const ComScope&) = delete;
    ComScope& operator=(const ComScope&) = delete;

  private:
    HRESULT result_;
};

std::wstring wide(const std::string& text) {
    const int length = MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, nullptr, 0);
    std::wstring result(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, result.data(), length);
    // Given -1, the conversion counts the terminator too: "a.jpg" yields 6, and the string is cut
    // back to 5.
    result.resize(result.size() - 1);
    return result;
}

bool convert(IWICImagingFactory* factory, const std::string& bytes, const std::wstring& path) {
    Held<IWICStream> input;
    // The stream reads the caller's bytes in place, without a copy, so they must outlive it.
    if (FAILED(factory->CreateStream(input.put())) ||
        FAILED(input->InitializeFromMemory(reinterpret_cast<BYTE*>(const_cast<char*>(bytes.data())),
                                           static_cast<DWORD>(bytes.size()))))
        return false;
    Held<IWICBitmapDecoder> decoder;
    Held<IWICBitmapFrameDecode> frame;
    Held<IWICFormatConverter> pixels;
    if (FAILED(factory->CreateDecoderFromStream(input.get(), nullptr,
                                                WICDecodeMetadataCacheOnDemand, decoder.put())) ||
        FAILED(decoder->GetFrame(0, frame.put())) ||
        FAILED(factory->CreateFormatConverter(pixels.put())) ||
        FAILED(pixels->Initialize(frame.get(), GUID_WICPixelFormat24bppBGR, WICBitmapDitherTypeNone,
                                  nullptr, 0, WICBitmapPaletteTypeCustom)))
        return false;
    UINT width = 0;
    UINT height = 0;
    if (FAILED(pixels->GetSize(&width, &height)) || width == 0 || height == 0)
        return false;
    Held<IWICStream> output;
    Held<IWICBitmapEncoder> encoder;
    Held<IWICBitmapFrameEncode> target;
    Held<IPropertyBag2> options;
    // SetPixelFormat may replace this with the nearest format the encoder supports. The comparison
    // after it stops the chain then, since the converted pixels are 24-bit BGR.
    WICPixelFormatGUID format = GUID_WICPixelFormat24bppBGR;
    return SUCCEEDED(factory->CreateStream(output.put())) &&
           SUCCEEDED(output->InitializeFromFilename(path.c_str(), GENERIC_WRITE)) &&
           SUCCEEDED(factory->CreateEncoder(GUID_ContainerFormatJpeg, nullptr, encoder.put())) &&
           SUCCEEDED(encoder->Initialize(output.get(), WICBitmapEncoderNoCache)) &&
           SUCCEEDED(encoder->CreateNewFrame(target.put(), options.put())) &&
           SUCCEEDED(target->Initialize(options.get())) &&
           SUCCEEDED(target->SetSize(width, height)) &&
           SUCCEEDED(target->SetPixelFormat(&format)) &&
           IsEqualGUID(format, GUID_WICPixelFormat24bppBGR) &&
           SUCCEEDED(target->WriteSource(pixels.get(), nullptr)) && SUCCEEDED(target->Commit()) &&
           SUCCEEDED(encoder->Commit());
}

}  // namespace

bool saveAsBaselineJpeg(const std::string& bytes, const std::string& path) {
    const std::wstring target = wide(path);
    bool saved = false;
    {
        // The factory is declared after the COM scope and so released before CoUninitialize. The
        // block also closes the output stream before the file is deleted below.
        ComScope com;
        Held<IWICImagingFactory> factory;
        saved = SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                           IID_PPV_ARGS(factory.put()))) &&
                convert(factory.get(), bytes, target);
    }
    if (!saved)
        DeleteFileW(target.c_str());
    return saved;
}

}  // namespace topfland
