/*
 * Checks that pictures are decoded on a worker thread while the frames go on, and that the
 * finished texture is handed over during a frame. A codec blocked on a promise lets each test
 * choose when decoding may proceed, so "still decoding" is a state the test holds and not a matter
 * of timing. A test starts a decode, steps frames, opens the gate and steps on until the decode is
 * done. The codec also notes its thread, which is read only after the decode has finished.
 */
#include "platform/ui/drawing/WorkerPictureDecodeQueue.h"

#include "platform/ui/drawing/PictureDecode.h"
#include "platform/ui/drawing/Texture2D.h"
#include "support/TestWorld.h"

#include <chrono>
#include <future>
#include <gtest/gtest.h>
#include <thread>

namespace {

using Engine::Color32;
using Engine::PictureDecode;
using Engine::PictureHeader;

// Decodes on the worker only once the test lets it: the first byte is the colour of every pixel,
// and a body of one byte is broken. Which thread decoded is noted.
class GatedCodec final : public Engine::PictureCodec {
public:
    explicit GatedCodec(std::shared_future<void> gate, std::thread::id& decoder)
        : m_Gate(std::move(gate)), m_Decoder(decoder) {}

    // The queue's path under test goes through DecodePixels, so the other two ways of decoding
    // give nothing.
    std::shared_ptr<Engine::Texture2D> Decode(std::span<const std::uint8_t>) override { return nullptr; }
    std::shared_ptr<Engine::Texture2D> DecodeOnFirstUse(std::vector<std::uint8_t>) override {
        return nullptr;
    }
    std::vector<Color32> DecodePixels(std::span<const std::uint8_t> bytes,
                                      const PictureHeader& header) const override {
        // A shared future can be waited on for every job: once the gate is open, later decodes
        // pass straight through.
        m_Gate.wait();
        // The method is const, but the member is a reference, so the id can still be written to
        // the test's variable.
        m_Decoder = std::this_thread::get_id();
        if (bytes.size() < 2)
            return {};
        // The pixel count comes from the header and not from the body, so a few bytes are enough
        // for a picture of any size.
        return std::vector<Color32>(static_cast<std::size_t>(header.width * header.height),
                                    Color32{bytes[0], 0, 0, 255});
    }

private:
    std::shared_future<void> m_Gate;
    std::thread::id& m_Decoder;
};

class WorkerPictureDecodeQueueTest : public Testing::TestWorld {
protected:
    WorkerPictureDecodeQueueTest() {
        // With 0.0 a frame does not wait for the worker, which lets frames run against a closed
        // gate. The last test passes 10.0 to make its frame wait.
        Engine::WorkerPictureDecodeQueue::Install(
            world, std::make_unique<GatedCodec>(gate.get_future().share(), decoder), 0.0);
    }
    static PictureDecode Start(std::vector<std::uint8_t> bytes) {
        return PictureDecode::Start(bytes, PictureHeader{PictureHeader::Format::Png, 3, 2});
    }
    // Frames until `decode` is done, at most five seconds of real time.
    void FinishWithin(const PictureDecode& decode) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!decode.isDone() && std::chrono::steady_clock::now() < end) {
            Frames(1);
            // Stepped frames take hardly any real time, so the sleep leaves the worker time to
            // run. Running out of time is not reported here, so callers must check isDone
            // themselves.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    std::promise<void> gate;
    std::thread::id decoder;
};

TEST_F(WorkerPictureDecodeQueueTest, FramesGoOnWhileAPictureDecodesAndItIsHandedBackInAFrame) {
    const PictureDecode decode = Start({200, 1, 2});
    EXPECT_FALSE(decode.isDone()) << "never inside Start";
    // The gate is still closed, so a frame that waited for the decode would hang here.
    Frames(30);
    EXPECT_FALSE(decode.isDone()) << "the frames did not wait for the decoder";
    EXPECT_TRUE(world.NeedsFrame()) << "a decode under way keeps the frames coming";
    gate.set_value();
    FinishWithin(decode);
    ASSERT_TRUE(decode.isDone());
    EXPECT_NE(decoder, std::this_thread::get_id()) << "decoded on the worker";
    ASSERT_TRUE(decode.texture());
    EXPECT_EQ(decode.texture()->Width(), 3);
    // The last pixel of the 3 x 2 picture, in the colour given by the first byte, 200.
    EXPECT_EQ(decode.texture()->GetPixel(2, 1).r, 200);
    EXPECT_NE(decode.texture()->Id(), 0u) << "made on the main thread, with the world's id";
    EXPECT_FALSE(world.NeedsFrame());
}

TEST_F(WorkerPictureDecodeQueueTest, BrokenBytesGiveNoneAndJobsFinishInTheirOrder) {
    gate.set_value();
    const PictureDecode broken = Start({7});
    const PictureDecode good = Start({9, 9});
    // Waits for the second job only. That the first is done by then is what shows the order.
    FinishWithin(good);
    ASSERT_TRUE(broken.isDone()) << "in the order they came";
    EXPECT_EQ(broken.texture(), nullptr);
    ASSERT_TRUE(good.texture());
    EXPECT_EQ(good.texture()->GetPixel(0, 0).r, 9);
}

// A headless frame lasts far less than its game time; it waits for the worker up to its own
// length, so that game time keeps pace with the decoding.
TEST(WorkerPictureDecodeQueue, AHeadlessFrameWaitsForTheWorkerUpToItsLength) {
    // Declared before the world so that it outlives it: the codec writes the thread id through a
    // reference.
    std::promise<void> gate;
    std::thread::id decoder;
    Engine::World world;
    Engine::WorkerPictureDecodeQueue::Install(
        world, std::make_unique<GatedCodec>(gate.get_future().share(), decoder), 10.0);
    const PictureDecode decode = PictureDecode::Start(std::vector<std::uint8_t>{5, 5},
                                                      PictureHeader{PictureHeader::Format::Png, 1, 1});
    // Step blocks this thread while it waits, so the gate has to be opened from another one.
    std::thread opener([&gate] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        gate.set_value();
    });
    world.Step(1.0f / 60.0f);
    // Joined before the first assertion: a failing ASSERT returns at once, and destroying a thread
    // that is still joinable ends the process.
    opener.join();
    ASSERT_TRUE(decode.isDone()) << "the one frame waited for it";
    EXPECT_EQ(decode.texture()->GetPixel(0, 0).r, 5);
}

} // namespace
