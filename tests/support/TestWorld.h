#pragma once

#include "platform/core/CaptureLogSink.h"
#include "platform/scene/World.h"

#include <gtest/gtest.h>

namespace Testing {

// A fresh engine per test, with every log line captured.
class TestWorld : public ::testing::Test {
protected:
    TestWorld() { world.Logs().AddSink(log); }

    Engine::Scene& scene() { return world.ActiveScene(); }
    void Frames(int count, float deltaTime = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i)
            world.Step(deltaTime);
    }

    Engine::World world;
    Engine::CaptureLogSink log;
};

} // namespace Testing
