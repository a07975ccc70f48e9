#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The lesson page's budgets in headless chromium, against their limits:
  - the first test question on screen after opening the demonstration's page
    (about 414 KB): from the start of the page's loading to the question shown,
    the click on TEST included; budget 300 ms;
  - a tap's verdict on a page of 50 balls: from the click to the counters updated
    and the next frame drawn; budget 16 ms.

Usage: bench/page_browser_bench.py BRISOLL [REPETITIONS]
Prints one row per budget with the median and the worst of the repetitions.
Exits 77 when the browser, its driver or python3-selenium is missing."""

import shutil
import statistics
import subprocess
import sys
import tempfile
from pathlib import Path

try:
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service
    from selenium.webdriver.common.by import By
except ImportError:
    print("SKIP python3-selenium is not installed")
    sys.exit(77)

top = Path(__file__).resolve().parent.parent
brisoll = Path(sys.argv[1])
repetitions = int(sys.argv[2]) if len(sys.argv) > 2 else 15


def browser(profile):
    if not shutil.which("chromedriver") or not shutil.which("chromium"):
        print("SKIP chromium or chromium-driver is not installed")
        sys.exit(77)
    options = webdriver.ChromeOptions()
    options.binary_location = shutil.which("chromium")
    for flag in ("--headless", "--no-sandbox", "--disable-gpu", "--no-first-run", "--disable-dev-shm-usage",
                 f"--user-data-dir={profile}", "--window-size=1280,800"):
        options.add_argument(flag)
    return webdriver.Chrome(service=Service(shutil.which("chromedriver")), options=options)


def export(picture, page):
    done = subprocess.run([str(brisoll), "--exportar-pagina-web", str(picture), str(page)], capture_output=True,
                          text=True, timeout=60)
    if done.returncode != 0:
        sys.exit(f"the page could not be exported: {done.stderr}")


def first_question(driver, page):
    driver.get(page.as_uri())
    return driver.execute_script("""
        const listo = () => { const i = document.getElementById('imagen'); return i.complete && i.naturalWidth > 0; };
        return new Promise((hecho) => {
          const espera = () => {
            if (!listo()) { requestAnimationFrame(espera); return; }
            document.getElementById('botonTest').click();
            requestAnimationFrame(() => hecho(performance.now()));
          };
          espera();
        });""")


def tap_verdict(driver):
    return driver.execute_script("""
        const vista = document.getElementById('vista');
        const bola = [...document.querySelectorAll('.marcador')].find((m) => !m.hidden).getBoundingClientRect();
        const antes = document.getElementById('cifraPregunta').textContent;
        return new Promise((hecho) => {
          const desde = performance.now();
          vista.dispatchEvent(new MouseEvent('click', { bubbles: true, detail: 1, clientX: bola.left + 10,
                                                        clientY: bola.top + 10 }));
          if (document.getElementById('cifraPregunta').textContent === antes &&
              document.getElementById('cartel').textContent !== '') throw new Error('no verdict');
          requestAnimationFrame(() => hecho(performance.now() - desde));
        });""")


def main():
    work = Path(tempfile.mkdtemp(prefix="pagina-banco-"))
    try:
        demo = work / "demo.html"
        export(top / "samples" / "Demo" / "Inicio.gif", demo)
        folder = work / "cincuenta"
        folder.mkdir()
        shutil.copy(top / "samples" / "Demo" / "Inicio.gif", folder / "cincuenta.gif")
        (folder / "cincuenta.PTS").write_bytes("".join(
            f'"Punto {i}",{40 + (i % 10) * 75},{40 + (i // 10) * 110}\r\n' for i in range(50)).encode("cp1252"))
        fifty = work / "cincuenta.html"
        export(folder / "cincuenta.gif", fifty)

        driver = browser(work / "perfil")
        try:
            # The pupil's name is asked once, before the first test ever.
            driver.get(demo.as_uri())
            driver.execute_script("localStorage.setItem('brisoll-alumno', 'Banco');")
            openings = [first_question(driver, demo) for _ in range(repetitions)]
            taps = []
            for _ in range(max(1, repetitions // 5)):
                driver.get(fifty.as_uri())
                driver.find_element(By.ID, "botonTest").click()
                taps += [tap_verdict(driver) for _ in range(5)]
        finally:
            driver.quit()
        rows = [(f"first question after opening ({demo.stat().st_size // 1024} KB page)", openings, 300),
                ("a tap's verdict, 50 balls", taps, 16)]
        print(f"{'budget':48} {'median ms':>10} {'worst ms':>9} {'limit':>6}")
        worst = 0
        for name, times, limit in rows:
            median = statistics.median(times)
            print(f"{name:48} {median:10.1f} {max(times):9.1f} {limit:6} {'ok' if median <= limit else 'OVER'}")
            worst |= median > limit
        return 1 if worst else 0
    finally:
        shutil.rmtree(work, ignore_errors=True)


sys.exit(main())
