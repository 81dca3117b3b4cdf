// One markup sample drawn as the renderer draws a page, on the fixed-metrics
// canvas: shared by the fuzzer and the replay of its corpus.
#pragma once

#include <string_view>

// Once per process: the program folder beside the executable (for the
// pictures the markup names) and an application object for the picture readers.
void SetUpSampleRendering(const char* argv0);

// Renders the sample on a screen page and on a sheet of paper. Aborts when a
// coordinate that is not a finite number reaches the canvas.
void RenderSample(std::string_view markup);
