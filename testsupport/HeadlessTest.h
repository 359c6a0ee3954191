#pragma once
// Test support: every test gets a fresh headless backend (virtual clock at 0, an 800 x 600
// screen, no recorded message boxes) and leaves no form behind.

#include "toolkit/Backend.h"
#include "toolkit/Simulation.h"
#include "toolkit/TApplication.h"

#include <gtest/gtest.h>

#include <string>

class HeadlessTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto backend = CreateSimulatedBackend(800, 600);
        headless = backend->GetSimulation();
        Application->SetBackend(std::move(backend));
    }

    /// Where a test leaves the pictures it renders, for a person to look at.
    static std::string OutputPath(const std::string& name)
    {
        return std::string(ZAP_TEST_OUTPUT_DIR) + "/" + name;
    }

    Simulation* headless { nullptr };
};
