// The page's sound starts with the player's first touch.
import {test} from "node:test";

import {openBrowser, phone} from "./page.mjs";

// Browsers keep a page's audio suspended until a touch's end (not its start) lets it play. The
// page's own touch handling must leave that to happen, so this page is touched before anything
// is evaluated in it (an evaluation counts as a gesture and would start the audio itself).
test("the first touch on the page starts its sound", async () => {
  const session = await openBrowser();
  try {
    const page = await session.browser.newPage();
    await page.setViewport(phone);
    const client = await page.createCDPSession();
    const running = new Promise((ok) => page.on("console", (m) => {
      if (m.text().includes("the game is running")) ok();
    }));
    await page.goto(session.url);
    await running;
    const at = {x: phone.width / 2, y: phone.height / 2, id: 0};
    await client.send("Input.dispatchTouchEvent", {type: "touchStart", touchPoints: [at]});
    await client.send("Input.dispatchTouchEvent", {type: "touchEnd", touchPoints: []});
    await page.waitForFunction(() => Module.keyholeAudio.context.state === "running",
                               {timeout: 3000});
  } finally {
    await session.close();
  }
});
