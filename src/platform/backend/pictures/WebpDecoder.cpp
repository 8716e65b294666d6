// WebP through libwebp, which scales while it decodes and writes premultiplied RGBA straight into
// the result.
#include <webp/decode.h>

#include "platform/backend/pictures/FormatDecoders.h"

namespace engine::backend {
namespace {

// Damage is the fallback: a status without a case of its own, such as a bitstream error, is
// reported as damaged data.
std::string reasonFor(VP8StatusCode status) {
  switch (status) {
    case VP8_STATUS_NOT_ENOUGH_DATA: return kCutShort;
    case VP8_STATUS_OUT_OF_MEMORY: return "cannot be decoded: out of memory";
    case VP8_STATUS_UNSUPPORTED_FEATURE: return "cannot be decoded: it uses a WebP feature that is not read";
    default: return "cannot be decoded: its WebP data is damaged";
  }
}

}  // namespace

std::optional<DecodedPicture> decodeWebp(std::string_view bytes, PixelSize declared, PixelSize limit, std::string& error) {
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
  WebPDecoderConfig config;
  if (WebPInitDecoderConfig(&config) == 0) {
    error = "cannot be decoded: the WebP library does not match";
    return std::nullopt;
  }
  // Reads the headers into config.input without decoding pixels, so the animation and size checks
  // come before the result is allocated.
  if (const VP8StatusCode status = WebPGetFeatures(data, bytes.size(), &config.input); status != VP8_STATUS_OK) {
    error = reasonFor(status);
    return std::nullopt;
  }
  if (config.input.has_animation != 0) {
    error = "cannot be decoded: it is an animated WebP, which is not shown";
    return std::nullopt;
  }
  DecodedPicture out;
  out.source = {config.input.width, config.input.height};
  if (!sizeAsDeclared(declared, out.source, error)) return std::nullopt;
  out.size = fitWithin(out.source, limit);
  const auto stride = static_cast<std::size_t>(out.size.width) * 4;
  out.rgba.assign(stride * static_cast<std::size_t>(out.size.height), 0);

  // The scaled sizes below count only while this is set; when the two sizes agree the picture is
  // decoded unscaled.
  config.options.use_scaling = out.size == out.source ? 0 : 1;
  config.options.scaled_width = out.size.width;
  config.options.scaled_height = out.size.height;
  config.output.colorspace = MODE_rgbA;
  // libwebp writes into out.rgba through the raw pointer below, so the vector must not be resized
  // before WebPDecode returns.
  config.output.is_external_memory = 1;
  config.output.u.RGBA.rgba = out.rgba.data();
  config.output.u.RGBA.stride = static_cast<int>(stride);
  config.output.u.RGBA.size = out.rgba.size();
  const VP8StatusCode status = WebPDecode(data, bytes.size(), &config);
  // Runs before the status check so that both outcomes release what libwebp holds; external memory
  // is left alone, so out.rgba stays with the vector.
  WebPFreeDecBuffer(&config.output);
  if (status != VP8_STATUS_OK) {
    error = reasonFor(status);
    return std::nullopt;
  }
  return out;
}

}  // namespace engine::backend
