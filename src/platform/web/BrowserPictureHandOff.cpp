/*
 * Reads the picture out of the page's file system into a browser File, then shares or downloads
 * it, with the download also standing in when sharing fails for a reason other than a dismissal.
 */
#include "platform/web/BrowserPictureHandOff.h"

#include <emscripten.h>

namespace Engine {

namespace {

// clang-format off
EM_JS(int, quintara_hand_over_picture, (const char* path), {
    const file = UTF8ToString(path);
    const name = file.slice(file.lastIndexOf("/") + 1);
    let bytes;
    try {
        // The bytes must be in hand before the unlink; from here on the picture lives only in the
        // File object.
        bytes = FS.readFile(file);
        FS.unlink(file);
    } catch (failure) {
        return 0;
    }
    const picture = new File([bytes], name, { type: "image/png" });
    const download = () => {
        const link = document.createElement("a");
        link.href = URL.createObjectURL(picture);
        link.download = name;
        link.rel = "noopener";
        document.body.appendChild(link);
        link.click();
        link.remove();
        setTimeout(() => URL.revokeObjectURL(link.href), 60000);
    };
    if (navigator.canShare && navigator.canShare({ files: [picture] }))
        navigator.share({ files: [picture], title: "Quintara" }).catch((failure) => {
            // The person closed the share sheet: nothing more to do. Anything else: a download.
            if (failure.name !== "AbortError")
                download();
        });
    else
        download();
    return 1;
});
// clang-format on

} // namespace

// A returned name means the picture was read and offered; the share sheet may still be open then.
// Nothing is returned when reading or removing the file failed.
std::optional<std::string> BrowserPictureHandOff::HandOver(const std::filesystem::path& file) {
    if (!quintara_hand_over_picture(file.c_str()))
        return std::nullopt;
    return file.filename().string();
}

} // namespace Engine
