// Plays the steps of a qa script, as the page's own parser plans them (window.corvalis.plan),
// on a page of the game: touches as real touch events at the design points the script gives,
// the banner and the ad icon through the page's test calls, the page shown and hidden.
// What differs between the drivers is handed in:
//   frames(n)                 how n frames of the game pass (stepped, or waited for at real speed)
//   back()                    the back key
//   scene(wanted, line, now)  an `expect scene` (now: the running scene's trace name)
//   coins(wanted, line, now)  an `expect coins`; left out, the step is passed over
//   waitForTouches            wait until the page has taken each touch before the next step
//   stopWhenEnded             stop once the game has ended
//   until(op, args)           stop before the first step it says yes to
export async function playSteps(page, steps, hooks) {
  const cdp = await page.createCDPSession();
  let touches = 0;
  const touch = async (type, point) => {
    await cdp.send('Input.dispatchTouchEvent', { type, touchPoints: point ? [{ x: point[0], y: point[1] }] : [] });
    if (!hooks.waitForTouches) return;
    touches++;
    await page.waitForFunction((n) => window.corvalis.touches >= n, { timeout: 10000 }, touches);
  };
  const client = (x, y) => page.evaluate((a, b) => window.corvalis.designToClient(a, b), x, y);
  for (const [op, ...a] of steps) {
    if (hooks.until && hooks.until(op, a)) return;
    if (hooks.stopWhenEnded && await page.evaluate(() => window.corvalis.ended())) return;
    switch (op) {
      case 'frames': await hooks.frames(a[0]); break;
      case 'down': await touch('touchStart', await client(a[0], a[1])); break;
      case 'move': await touch('touchMove', await client(a[0], a[1])); break;
      case 'up': await touch('touchEnd', null); break;
      case 'back': await hooks.back(); break;
      case 'background': case 'foreground':
        // A headless page cannot be hidden for real; the page's own handler is given the event.
        await page.evaluate((hidden) => {
          Object.defineProperty(document, 'visibilityState', { value: hidden ? 'hidden' : 'visible', configurable: true });
          document.dispatchEvent(new Event('visibilitychange'));
        }, op === 'background');
        break;
      case 'banner': await page.evaluate((px) => window.corvalis.scriptBanner(px), a[0]); break;
      case 'icon': await page.evaluate((on) => window.corvalis.scriptIcon(on), a[0]); break;
      case 'scene': hooks.scene(a[0], a[1], await page.evaluate(() => window.corvalis.scene())); break;
      case 'coins':
        if (hooks.coins) hooks.coins(a[0], a[1], await page.evaluate(() => window.corvalis.coins()));
        break;
      default: throw new Error('unknown step ' + op);
    }
  }
}

// The `expect` steps of a headless run: a step that does not hold fails the run.
export function failingExpects(fail) {
  return {
    scene: (wanted, line, now) => {
      if (now !== wanted) fail(`script line ${line}: expect scene ${wanted}: the running scene is ${now || 'none'}`);
    },
    coins: (wanted, line, now) => {
      if (now !== wanted) fail(`script line ${line}: expect coins ${wanted}: the coin total is ${now}`);
    },
  };
}
