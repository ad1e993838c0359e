#pragma once

#include <memory>
#include <string>

#include "core/singleton_mono.h"

namespace cw {

class Bitmap;

/// Shares a picture and a text through the device's share sheet.
class DruvansNativeShare : public SingletonMono<DruvansNativeShare> {
 public:
  /// Without a texture, shares the screen as it looks at the end of this frame.
  void ShareTexture(std::string title, std::string desc, std::string url,
                    std::shared_ptr<const Bitmap> texture);
  void ShareScreenShot(std::string title, std::string desc, std::string url);
  static void Share(const std::string& title, const std::string& desc, const std::string& url,
                    const std::string& imagePath);
};

}  // namespace cw
