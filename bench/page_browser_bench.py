#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The lesson page's budgets in headless chromium, against their limits:
  - the first test question on screen after opening the demonstration's page
    (about 414 KB): from the start of the page's loading to the question shown,
    the click on TEST included; budget 300 ms;
  - the same on the Europe sample, whose countries are answer areas; budget 300 ms;
  - a tap's verdict on a page of 50 balls: from the click to the counters updated
    and the next frame drawn; budget 16 ms;
  - a blank-map click's verdict on the world sample's continents and oceans (about
    400 parts of areas), measured the same way; budget 16 ms.

Usage: bench/page_browser_bench.py [--json=FILE] [--smoke] BRISOLL [REPETITIONS]
Prints one row per budget with the median and the worst of the repetitions, and
fails when a median is over its limit. --json=FILE also writes the medians as
Google Benchmark's JSON for bench_report, and leaves the judging to it; --smoke
runs each case once and judges nothing.
Exits 77 when the browser, its driver or python3-selenium is missing."""

import json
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
options = [a for a in sys.argv[1:] if a.startswith("--")]
arguments = [a for a in sys.argv[1:] if not a.startswith("--")]
json_out = next((Path(o[len("--json="):]) for o in options if o.startswith("--json=")), None)
smoke = "--smoke" in options
brisoll = Path(arguments[0])
repetitions = 1 if smoke else int(arguments[1]) if len(arguments) > 1 else 15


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


def blank_map_verdict(driver):
    """One blank-map click in the middle of the view, timed; a wrong one's note in the
    banner is then cleared by a click of its own, which is no answer and not timed."""
    spent = driver.execute_script("""
        const vista = document.getElementById('vista');
        const caja = vista.getBoundingClientRect();
        const clic = () => vista.dispatchEvent(new MouseEvent('click', { bubbles: true, detail: 1,
          clientX: caja.left + caja.width * Math.random(), clientY: caja.top + caja.height * Math.random() }));
        const antes = document.getElementById('cifraPregunta').textContent;
        return new Promise((hecho) => {
          const desde = performance.now();
          clic();
          if (document.getElementById('cifraPregunta').textContent === antes &&
              document.getElementById('cartel').textContent !== '') throw new Error('no verdict');
          requestAnimationFrame(() => hecho(performance.now() - desde));
        });""")
    if driver.find_element(By.ID, "cartel").text.startswith("Estaba"):
        driver.find_element(By.ID, "vista").click()
    if driver.find_element(By.ID, "dialogoResultados").get_attribute("open") is not None:
        driver.find_element(By.ID, "botonCerrarResultados").click()
        driver.find_element(By.ID, "botonReiniciarTest").click()
    return spent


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
        europe = work / "europa.html"
        export(top / "samples" / "Demo" / "Europa.gif", europe)
        world = work / "mundo.html"
        export(top / "samples" / "Mundo.jpg", world)

        driver = browser(work / "perfil")
        try:
            # The pupil's name is asked once, before the first test ever.
            driver.get(demo.as_uri())
            driver.execute_script("localStorage.setItem('brisoll-alumno', 'Banco');")
            openings = [first_question(driver, demo) for _ in range(repetitions)]
            openings_with_areas = [first_question(driver, europe) for _ in range(repetitions)]
            taps = []
            for _ in range(max(1, repetitions // 5)):
                driver.get(fifty.as_uri())
                driver.find_element(By.ID, "botonTest").click()
                taps += [tap_verdict(driver) for _ in range(5)]
            driver.get(world.as_uri())
            driver.execute_script("const s = document.getElementById('selectorForma');"
                                  "s.value = 'Mapa mudo'; s.dispatchEvent(new Event('change'));")
            driver.find_element(By.ID, "botonTest").click()
            verdicts = [blank_map_verdict(driver) for _ in range(max(5, repetitions))]
        finally:
            driver.quit()
        rows = [(f"first question after opening ({demo.stat().st_size // 1024} KB page)", openings, 300,
                 "BM_PageFirstQuestion/demonstration"),
                (f"first question, Europe with areas ({europe.stat().st_size // 1024} KB page)", openings_with_areas,
                 300, "BM_PageFirstQuestion/europe_areas"),
                ("a tap's verdict, 50 balls", taps, 16, "BM_PageTapVerdict/50_balls"),
                ("a blank-map click's verdict, the world's areas", verdicts, 16, "BM_PageBlankMapVerdict/world_areas")]
        if json_out:
            json_out.write_text(json.dumps({"benchmarks": [
                {"name": f"{case}_median", "run_name": case, "run_type": "aggregate", "aggregate_name": "median",
                 "repetitions": len(times), "real_time": statistics.median(times), "time_unit": "ms"}
                for _, times, _, case in rows]}, indent=1))
        print(f"{'budget':48} {'median ms':>10} {'worst ms':>9} {'limit':>6}")
        worst = 0
        for name, times, limit, _ in rows:
            median = statistics.median(times)
            print(f"{name:48} {median:10.1f} {max(times):9.1f} {limit:6} {'ok' if median <= limit else 'OVER'}")
            worst |= median > limit
        return 1 if worst and not smoke and not json_out else 0
    finally:
        shutil.rmtree(work, ignore_errors=True)


sys.exit(main())
