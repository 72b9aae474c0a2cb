// CallCarPanel: a marker component of the call panel's scene; it has no
// fields and does nothing. The calls themselves are VehicleCallPanel's.
#pragma once

#include "engine/core/behaviour.h"

class CallCarPanel : public engine::Behaviour {};
