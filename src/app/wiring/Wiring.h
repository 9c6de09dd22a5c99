#pragma once

// Connects the lower layers' ports, and the features' outside services, to what implements them. Each source file of
// this folder wires one area.
namespace app {

// All of the below, before anything else starts.
void WireLayers();

void WireContent();
void WireCore();
void WireWindows();

} // namespace app
