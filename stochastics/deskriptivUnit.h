#pragma once

// So far it holds only what the main window's start-up and shared
// operations use of it.
class TDeskriptivMethoden {};

// The long-lived instances, created by the main window at start-up.
extern TDeskriptivMethoden* deskriptivMethoden;
