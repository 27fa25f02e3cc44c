/*
 * Looks up bitmaps by full class name and keeps those found in a shared cache. The two prefix
 * helpers just build the name and go through the same lookup.
 */
#include "utils/GameResource.h"

#include "platform/assets/AssetLibrary.h"
#include "platform/skin/SkinLibrary.h"

namespace utils {

rt::BitmapDataPtr GameResource::getBitmapResource(const std::optional<std::string>& className) {
    if (!className) return nullptr;
    auto it = classBmpCache.find(*className);
    if (it != classBmpCache.end()) return it->second;
    if (rt::SkinLibrary::exists(*className)) return nullptr;  // a class, but not a bitmap
    rt::BitmapDataPtr bmp = rt::AssetLibrary::findBitmap(*className);
    // Only hits are stored, so a name that found nothing is looked up again on the next call.
    if (bmp) classBmpCache[*className] = bmp;
    return bmp;
}

rt::BitmapDataPtr GameResource::getResourceByID(const std::string& prefix, int id) {
    // The id is appended in plain decimal without padding: SKILL_ICON_CLASS with 7 ends in
    // "SkillIcon7".
    return getBitmapResource(prefix + std::to_string(id));
}

rt::BitmapDataPtr GameResource::getResourceByName(const std::string& prefix, const std::string& name) {
    return getBitmapResource(prefix + name);
}

}  // namespace utils
