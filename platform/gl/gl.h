#pragma once
// The one place the OpenGL ES headers come in. The renderer uses the OpenGL ES 2 feature set
// (and GL_MAX blending, part of ES 3), so it runs on ES 2 and ES 3 contexts alike.
#include <GLES3/gl3.h>
