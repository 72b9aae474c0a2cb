// What tells one mission of a family from another: its class name, the names
// of its start-object and sign fields and of its reward operation, its
// completion flag in Save, and whether it holds the checkpoint counter's panels.
#pragma once

#include <cstdint>

class Save;

struct MissionRow {
    const char* class_name;    // "Mission01"
    const char* start_object;  // "Mission1"
    const char* sign;          // "Sign1"
    const char* reward;        // "GetReward1"
    std::int32_t Save::*flag;  // &Save::mis1
    bool counter_panels;       // CheckpointPanel and CheckpointText
};
