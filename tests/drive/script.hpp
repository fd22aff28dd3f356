// The driver in this process, on an application of its own.
#pragma once

#include "tools/drive/driver.hpp"
#include "tools/drive/rig.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace ombrax::drive {

using Json = nlohmann::ordered_json;

struct Script {
    // The last answer. No command may fail.
    Json run(const std::vector<std::string>& lines) {
        Json answer;
        for (const std::string& line : lines) {
            answer = driver.run(line);
            EXPECT_FALSE(answer.contains("error")) << line << ": " << answer;
        }
        return answer;
    }

    Rig rig;
    Driver driver{rig};
};

} // namespace ombrax::drive
