#include "content/ArtLibrary.h"

#include "platform/ui/drawing/PictureCodec.h"
#include "platform/ui/drawing/Sprite.h"
#include "platform/ui/drawing/Texture2D.h"
#include "support/TemporaryFolder.h"
#include "support/TestWorld.h"

#include <filesystem>
#include <fstream>

namespace {

using Corvane::Quintara::Content::ArtLibrary;

// Answers any bytes with a one-pixel picture and remembers how many bytes it was handed.
class CountingCodec final : public Engine::PictureCodec {
public:
    explicit CountingCodec(std::size_t& received) : m_Received(received) {}
    std::shared_ptr<Engine::Texture2D> Decode(std::span<const std::uint8_t> bytes) override {
        m_Received += bytes.size();
        return OnePixel();
    }
    // Counts like Decode, so the totals hold whichever of the two the library calls.
    std::shared_ptr<Engine::Texture2D> DecodeOnFirstUse(std::vector<std::uint8_t> bytes) override {
        m_Received += bytes.size();
        return OnePixel();
    }
    // The art library never decodes pixels alone.
    std::vector<Engine::Color32> DecodePixels(std::span<const std::uint8_t>,
                                              const Engine::PictureHeader&) const override {
        ADD_FAILURE() << "the art library decoded pixels without a texture";
        return {};
    }

private:
    static std::shared_ptr<Engine::Texture2D> OnePixel() {
        return std::make_shared<Engine::Texture2D>(1, 1, std::vector<Engine::Color32>{{255, 255, 255, 255}});
    }
    // Refers to the fixture's counter, because the codec itself is handed over to the world.
    std::size_t& m_Received;
};

class ArtLibraryTest : public Testing::TestWorld {
protected:
    // Runs after the members are initialised, so the library already exists when the codec is
    // provided.
    ArtLibraryTest() { world.Provide<Engine::PictureCodec>(std::make_unique<CountingCodec>(received)); }

    // Matches part of a message, which leaves the rest of the wording free to change.
    bool Logged(std::string_view text) const {
        for (const std::string& message : log.Messages())
            if (message.find(text) != std::string::npos)
                return true;
        return false;
    }

    std::size_t received = 0;
    // Declared before the library, whose initialiser reads this folder's path.
    const Testing::TemporaryFolder directory{"quintara-art"};
    const ArtLibrary art{directory.Path()};
};

TEST_F(ArtLibraryTest, APictureFileIsHandedToTheCodecWhole) {
    // The temporary stream closes at the end of the statement, so all 12 bytes are on disk before
    // the library looks.
    std::ofstream(directory / "pin.png", std::ios::binary) << "twelve bytes";
    const auto sprite = art.Sprite("pin");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(received, 12u);
}

// The five pins of a page are one picture: one texture to decode and upload, each sprite with its
// own border; once no sprite holds it, the file is read again.
TEST_F(ArtLibraryTest, SpritesOfOnePictureShareItsTextureWhileAnyLives) {
    std::ofstream(directory / "pin.png", std::ios::binary) << "pin";
    std::ofstream(directory / "card.png", std::ios::binary) << "card";
    auto first = art.Sprite("pin");
    const auto second = art.Sprite("pin", {4, 4, 4, 4});
    const auto card = art.Sprite("card");
    ASSERT_TRUE(first && second && card);
    EXPECT_EQ(first->Texture(), second->Texture());
    EXPECT_NE(first->Texture(), card->Texture());
    EXPECT_EQ(second->Border(), (Engine::Vector4{4, 4, 4, 4}));
    EXPECT_EQ(first->Border(), (Engine::Vector4{}));
    // 3 bytes of "pin" plus 4 of "card": the second pin sprite added nothing, although its border
    // differs.
    EXPECT_EQ(received, 7u);

    // A weak pointer, so the test does not keep the texture alive itself; after the reset below,
    // only the second sprite still holds it.
    const std::weak_ptr<Engine::Texture2D> shared = first->Texture();
    first.reset();
    EXPECT_EQ(art.Sprite("pin")->Texture(), shared.lock());
    EXPECT_EQ(received, 7u);
}

TEST_F(ArtLibraryTest, APictureNoSpriteHoldsIsReadAgain) {
    std::ofstream(directory / "pin.png", std::ios::binary) << "pin";
    // The returned sprite dies with this statement, so the next call finds no live texture and
    // reads the 3 bytes again, making 6.
    ASSERT_NE(art.Sprite("pin"), nullptr);
    ASSERT_NE(art.Sprite("pin"), nullptr);
    EXPECT_EQ(received, 6u);
}

TEST_F(ArtLibraryTest, AFileTooLargeForAPictureIsRefusedUnread) {
    // Sparse: the size is declared, no disk is used.
    std::ofstream(directory / "huge.png").close();
    // 33 MiB, one above the limit named in the log line. The zero total below shows that the codec
    // was never handed the content.
    std::filesystem::resize_file(directory / "huge.png", 33u << 20);
    EXPECT_EQ(art.Sprite("huge"), nullptr);
    EXPECT_EQ(received, 0u);
    EXPECT_TRUE(Logged("more than the 32 MiB")) << "the line says why";
}

TEST_F(ArtLibraryTest, MissingAndEmptyFilesAreLoggedAsMissing) {
    std::ofstream(directory / "empty.png");
    for (const char* name : {"absent", "empty"}) {
        // Cleared on each pass, otherwise the line logged for "absent" would also satisfy the
        // check for "empty".
        log.Clear();
        EXPECT_EQ(art.Sprite(name), nullptr) << name;
        EXPECT_TRUE(Logged("is missing")) << name;
    }
    EXPECT_EQ(received, 0u);
}

} // namespace
