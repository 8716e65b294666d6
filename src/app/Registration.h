#pragma once

namespace guide {
void registerComponents();
}
