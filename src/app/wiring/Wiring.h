#pragma once

// Connects the lower layers' ports, and the features' outside services, to what implements them. Each source file of
// this folder wires one area.
namespace app {

// All of the below, before anything else starts.
void WireLayers();

void WireAnalytics();
// The board's questions go to level play.
void WireBoard();
void WireContent();
void WireCore();
// The live features' developer overlays.
void WireDeveloperTools();
// The moves between the town and a level, to the states that make them.
void WireFlow();
// What the live features and the ads ask of the running level and its windows.
void WireLevel();
void WireWindows();
void WireAccount();
// The outside services that the game reports to and shows ads through, played locally.
void WireServices();

// Unless a server is set or the game is offline, runs the backend in this process and points ServerUrl at it.
void StartLocalBackend();

} // namespace app
