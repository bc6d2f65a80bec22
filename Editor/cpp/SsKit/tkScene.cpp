/*
 * Numbers scenes from 1 through an atomic counter shared by threads.
 */
#include "tkScene.h"

#include <atomic>

namespace {
std::atomic<int> nextTaskNumber { 1 };
}

tkScene::tkScene() : _taskNumber(nextTaskNumber++) {}
