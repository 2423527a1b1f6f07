// Where things lie on the page, read from the screen reader's mirror of the scene (index.html,
// #reader): each node of the app is an element at its place over the canvas, in CSS pixels from the
// viewport's top left. So a harness aims where the app itself says its controls are.

// The rect of the first mirrored element of `role` whose accessible name is `name`, or starts with
// `prefix`.
export async function readerRect(page, role, { name, prefix }) {
  const rect = await page.evaluate(
    (wanted) => {
      for (const element of document.querySelectorAll('#reader > *')) {
        const role = element.getAttribute('role') || element.localName;
        const label = element.getAttribute('aria-label') ?? element.textContent;
        const named = wanted.name !== undefined ? label === wanted.name : label.startsWith(wanted.prefix);
        if (role === wanted.role && named) {
          const { left, top, width, height } = element.getBoundingClientRect();
          return { left, top, width, height };
        }
      }
      return null;
    },
    { role, name, prefix },
  );
  if (!rect) throw new Error(`the page shows no ${role} named ${name ?? `${prefix}...`}`);
  return rect;
}

// The middle of the pin of `keyword` (its slider in the mirror) where it rests.
export async function restingPin(page, keyword) {
  const rect = await readerRect(page, 'slider', { name: keyword });
  return { x: rect.left + rect.width / 2, y: rect.top + rect.height / 2 };
}

// A point `fraction` of the way up the pyramid (its picture in the mirror), on its middle line.
export async function pyramidPoint(page, fraction) {
  const rect = await readerRect(page, 'img', { prefix: 'Pirâmide' });
  return { x: rect.left + rect.width / 2, y: rect.top + rect.height * (1 - fraction) };
}
