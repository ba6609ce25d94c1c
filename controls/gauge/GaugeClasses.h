// Registration of the dial gauge's classes for stored layouts.
#pragma once

namespace controls {

/// Makes the gauge and its section class findable by class name when a layout is read.
void RegisterGaugeClasses();

} // namespace controls
