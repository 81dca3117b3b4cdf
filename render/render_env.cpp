/*
 * Fills a render environment from the current context's Pi, notation strings and two shared window
 * texts.
 */
#include "render/render_env.h"

#include "core/generation/problem_context.h"
#include "core/text/shared_texts.h"

RenderEnv CurrentRenderEnv() {
  RenderEnv env;
  env.Pi = Ctx().Pi;
  env.Notation = Notation();
  env.SineNameText = SharedTexts().SineNameText;
  env.AndWordText = SharedTexts().AndWordText;
  return env;
}
