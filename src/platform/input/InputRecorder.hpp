#pragma once
// Writes applied input events to a recording, one JSON object per line.
//
// Format (version 1; controls were first named by a fixed table of their own,
// "space", "pad_south": such lines now fail as unknown controls, naming the line):
//   line 1:  {"format":"veskelin-input","version":1}
//   then:    {"frame":N, "type":..., ...} for every event a sample applied in
//            frame N, in the order applied; frames never go backwards.
// Event types and their fields (positions are logical, devices SDL instance ids):
//   control  control (a key's SDL name "Space", a pad button "pad:a"), device, down
//   axis     axis ("left_x"|"left_y"), device, value (-1..1)
//   unplug   device
//   button   name ("Fire1", ...), down            (scripted presses)
//   touch    action ("down"|"move"|"up"|"cancel"), finger, x, y
//   pointer  x, y
//   app      event ("focus"|"blur"|"pause"|"resume"|"quit")

#include "platform/input/InputEvent.hpp"

#include <cstdint>
#include <filesystem>
#include <fstream>

namespace platform {

class InputRecorder {
public:
    static constexpr int kVersion = 1;
    static constexpr const char* kFormat = "veskelin-input";

    // Creates (truncates) the file and writes the header; throws
    // std::runtime_error naming the file when it cannot be opened.
    explicit InputRecorder(const std::filesystem::path& file);

    void write(std::int64_t frame, const InputEvent& event);

    // Pushes the lines written so far to the file, so a crash keeps them. A
    // failed write is logged once and the recording stops, rather than
    // leaving a truncated file that looks complete.
    void flush();

    bool failed() const { return failed_; }

private:
    void checkStream();

    std::filesystem::path file_;
    std::ofstream out_;
    bool failed_ = false;
};

} // namespace platform
