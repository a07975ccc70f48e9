#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The lesson's SCORM 1.2 package in a real browser, as a learning platform plays it.

The package's manifest is held to the rules of a SCORM 1.2 content package. Its page
then runs inside a frame of a test page whose API object records every call: the
pupil, named by the platform, answers a whole test, and the calls and values the
platform received are checked in order; a second, worse test leaves the grade
alone, a value the platform refuses is told in one line and the test goes on, and
removing the frame ends the session. The page opened from a window finds its
opener's API. With no API at all, the same page asks the pupil's name and saves
its results file, as the web page on its own does.

Usage: scorm_check.py <brisoll> <picture> <work folder> <screenshots folder>
Exits 77 (skipped) when the browser or its driver is missing."""

import functools
import http.server
import json
import re
import shutil
import subprocess
import sys
import threading
import time
import xml.etree.ElementTree as ET
import zipfile
from pathlib import Path

SKIP = 77
TEST_FINALIZADO = "Test  Finalizado"
CP = "{http://www.imsproject.org/xsd/imscp_rootv1p1p2}"
ADLCP = "{http://www.adlnet.org/xsd/adlcp_rootv1p2}"
TIMESPAN = re.compile(r"^[0-9]{2,4}:[0-9]{2}:[0-9]{2}(\.[0-9]{1,2})?$")
NCNAME = re.compile(r"^[A-Za-z_][A-Za-z0-9._-]*$")
IDENTIFIER = re.compile(r"^[\x21-\x7e]{1,255}$")

try:
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service
    from selenium.webdriver.common.action_chains import ActionChains
    from selenium.webdriver.common.by import By
except ImportError:
    print("SKIP python3-selenium is not installed")
    sys.exit(SKIP)

brisoll, picture, work, screens = (Path(a) for a in sys.argv[1:5])
failures = []

POINTS = {"Bruselas": (423, 329), "Ámsterdam": (300, 150), "Lejos": (150, 300)}

RECORDING_PLATFORM = """<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>Plataforma</title>
<script>
window.llamadas = [];
window.rechaza = '';
const datos = {'cmi.core.student_name': 'García López, Ana', 'cmi.core.lesson_status': 'not attempted',
  'cmi.interactions._count': '0', 'cmi.student_data.mastery_score': '70', 'cmi.core.score.raw': ''};
let ultimo = '0';
window.API = {
  LMSInitialize(p) { llamadas.push(['LMSInitialize', p]); ultimo = '0'; return 'true'; },
  LMSGetValue(e) {
    llamadas.push(['LMSGetValue', e]);
    if (e in datos) { ultimo = '0'; return datos[e]; }
    ultimo = '401'; return '';
  },
  LMSSetValue(e, v) {
    llamadas.push(['LMSSetValue', e, v]);
    if (e === window.rechaza) { ultimo = '405'; return 'false'; }
    datos[e] = v; ultimo = '0'; return 'true';
  },
  LMSCommit(p) { llamadas.push(['LMSCommit', p]); ultimo = '0'; return 'true'; },
  LMSFinish(p) { llamadas.push(['LMSFinish', p]); ultimo = '0'; return 'true'; },
  LMSGetLastError() { return ultimo; },
  LMSGetErrorString(c) { return c === '405' ? 'Incorrect Data Type' : c === '401' ? 'Not implemented' : 'No error'; },
  LMSGetDiagnostic(c) { return ''; },
};
</script></head>
<body style="margin:0">
<button id="abre" onclick="window.hija = window.open('paquete/index.html', 'hija', 'width=900,height=700')">Abrir</button>
<iframe id="sco" src="paquete/index.html" style="width:1000px;height:700px;border:0"></iframe>
</body></html>
"""


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL", what)


def run(*args, env=None):
    return subprocess.run([str(a) for a in args], capture_output=True, text=True, env=env, timeout=60)


def wait_for(condition, seconds=10):
    end = time.time() + seconds
    while time.time() < end:
        try:
            if condition():
                return True
        except Exception:  # noqa: BLE001 - a frame still loading
            pass
        time.sleep(0.05)
    return False


def text(driver, element_id):
    return driver.find_element(By.ID, element_id).get_attribute("textContent")


def make_package():
    folder = work / "leccion"
    folder.mkdir(parents=True)
    shutil.copy(picture, folder / "mapa.gif")
    (folder / "mapa.PTS").write_bytes("".join(
        f'"{n}",{x},{y}\r\n' for n, (x, y) in POINTS.items()).encode("cp1252"))
    package = work / "mapa.zip"
    made = run(brisoll, "--exportar-scorm", folder / "mapa.gif", package, "70")
    check(made.returncode == 0, f"the package is exported: {made.stderr}")
    refused = run(brisoll, "--exportar-scorm", folder / "mapa.gif", work / "otro.zip", "cien")
    check(refused.returncode == 2 and "0 a 100" in refused.stderr and not (work / "otro.zip").exists(),
          f"a pass mark that is no percentage is refused: {refused.stderr}")
    return package


def check_manifest(package):
    with zipfile.ZipFile(package) as z:
        names = set(z.namelist())
        check("imsmanifest.xml" in names, "the manifest is at the package's root")
        root = ET.fromstring(z.read("imsmanifest.xml"))
        z.extractall(work / "paquete")
    check(root.tag == CP + "manifest", f"the root is an IMS CP 1.1.2 manifest: {root.tag}")
    identifiers = [e.get("identifier") for e in root.iter() if e.get("identifier") is not None]
    check(all(NCNAME.match(i) for i in identifiers), f"every identifier is an XML name: {identifiers}")
    check(len(identifiers) == len(set(identifiers)), "no identifier is used twice")
    check(root.findtext(f"{CP}metadata/{CP}schema") == "ADL SCORM"
          and root.findtext(f"{CP}metadata/{CP}schemaversion") == "1.2", "the metadata names SCORM 1.2")
    organizations = root.find(CP + "organizations")
    orgs = organizations.findall(CP + "organization")
    check(len(orgs) == 1 and organizations.get("default") == orgs[0].get("identifier"),
          "one organization, the default one")
    items = orgs[0].findall(CP + "item")
    check(len(items) == 1 and orgs[0].findtext(CP + "title") == "mapa", "one item, the lesson named by its picture")
    item = items[0]
    check(item.findtext(ADLCP + "masteryscore") == "70", "the item passes at the teacher's mark")
    resources = root.findall(f"{CP}resources/{CP}resource")
    check(len(resources) == 1 and resources[0].get("identifier") == item.get("identifierref"),
          "the item points at the one resource")
    resource = resources[0]
    check(resource.get("type") == "webcontent" and resource.get(ADLCP + "scormtype") == "sco",
          "the resource is a SCO of web content")
    check(resource.get("href") in names, f"the launch file {resource.get('href')} is in the zip")
    check(all(f.get("href") in names for f in resource.findall(CP + "file")), "every file listed is in the zip")


class Quiet(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def serve():
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(Quiet, directory=str(work)))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def start_browser(downloads):
    driver_path = shutil.which("chromedriver")
    browser_path = shutil.which("chromium")
    if not driver_path or not browser_path:
        print("SKIP chromium or chromium-driver is not installed")
        sys.exit(SKIP)
    options = webdriver.ChromeOptions()
    options.binary_location = browser_path
    for flag in ("--headless", "--no-sandbox", "--disable-gpu", "--disable-background-networking",
                 "--disable-component-update", "--disable-sync", "--no-first-run", "--disable-dev-shm-usage",
                 "--disable-popup-blocking", f"--user-data-dir={work / 'perfil'}", "--window-size=1280,800"):
        options.add_argument(flag)
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    options.add_experimental_option("prefs", {"download.default_directory": str(downloads),
                                              "download.prompt_for_download": False})
    driver = webdriver.Chrome(service=Service(driver_path), options=options)
    driver.execute_cdp_cmd("Browser.setDownloadBehavior", {"behavior": "allow", "downloadPath": str(downloads)})
    return driver


def picture_shows(driver):
    return wait_for(lambda: driver.execute_script(
        "const i = document.getElementById('imagen'); return i.complete && i.naturalWidth > 0;"))


def answer_test(driver, right_when):
    """Answers every question by the markers; returns (asked, clicked, right) per question."""
    markers = driver.find_elements(By.CSS_SELECTOR, ".marcador")
    names = list(POINTS)
    answers = []
    for n in range(1, len(names) + 1):
        asked = text(driver, "cartel")
        right = right_when(n)
        clicked = asked if right else next(x for x in names if x != asked)
        ActionChains(driver).move_to_element(markers[names.index(clicked)]).click().perform()
        answers.append((asked, clicked, right))
    check(text(driver, "cartel") == TEST_FINALIZADO, "the test comes to its end")
    return answers


def calls(driver):
    driver.switch_to.default_content()
    return driver.execute_script("return window.llamadas;")


def set_calls(recorded):
    return [c for c in recorded if c[0] != "LMSGetValue"]


def in_platform(driver, base):
    driver.get(base + "plataforma.html")
    driver.switch_to.frame(driver.find_element(By.ID, "sco"))
    check(picture_shows(driver), "the package's page shows its picture inside the platform's frame")
    start = calls(driver)
    check(start[:2] == [["LMSInitialize", ""], ["LMSGetValue", "cmi.core.student_name"]],
          f"the page starts the session, then asks who the pupil is: {start[:2]}")
    check(["LMSSetValue", "cmi.core.lesson_status", "incomplete"] in start,
          "a session not attempted before is marked incomplete")

    driver.switch_to.frame(driver.find_element(By.ID, "sco"))
    driver.find_element(By.ID, "botonTest").click()
    check(driver.find_element(By.ID, "dialogoNombre").get_attribute("open") is None,
          "the platform's pupil needs no name typed")
    answers = answer_test(driver, lambda n: n != 3)
    check(text(driver, "tituloResultados").startswith("Resultados de Ana García López:"),
          f"the results name the platform's pupil: {text(driver, 'tituloResultados')}")
    driver.save_screenshot(str(screens / "scorm-en-plataforma.png"))
    check(driver.find_element(By.ID, "avisoPlataforma").get_attribute("hidden") is not None,
          "no failure is told while the platform accepts everything")

    recorded = set_calls(calls(driver))
    end = recorded[recorded.index(["LMSSetValue", "cmi.core.lesson_status", "incomplete"]) + 1:]
    expected_head = [["LMSSetValue", "cmi.core.score.raw", "66"], ["LMSSetValue", "cmi.core.score.min", "0"],
                     ["LMSSetValue", "cmi.core.score.max", "100"],
                     ["LMSSetValue", "cmi.core.lesson_status", "failed"]]
    check(end[:4] == expected_head, f"score, bounds and status (66 % is below the 70 that passes): {end[:4]}")
    check(end[4][:2] == ["LMSSetValue", "cmi.core.session_time"] and TIMESPAN.match(end[4][2]),
          f"the session's time as HHHH:MM:SS.SS: {end[4]}")
    interactions = end[5:-1]
    check(len(interactions) == 5 * len(answers), f"five values per question: {len(interactions)}")
    for n, (asked, clicked, right) in enumerate(answers):
        got = {c[1].split(".", 3)[3]: c[2] for c in interactions[5 * n:5 * n + 5]
               if c[1].startswith(f"cmi.interactions.{n}.")}
        check(set(got) == {"id", "type", "student_response", "result", "latency"},
              f"question {n + 1} is interaction {n}, with all its values: {got}")
        check(IDENTIFIER.match(got.get("id", "")) and got.get("type") == "performance"
              and got.get("student_response") == clicked and got.get("result") == ("correct" if right else "wrong")
              and TIMESPAN.match(got.get("latency", "")), f"question {n + 1} ({asked}) as answered: {got}")
    check(end[-1] == ["LMSCommit", ""], f"the test's values are committed last: {end[-1]}")

    # A worse test later in the visit: its questions count, the grade stays the best.
    driver.switch_to.frame(driver.find_element(By.ID, "sco"))
    driver.find_element(By.ID, "botonCerrarResultados").click()
    driver.execute_script("window.parent.rechaza = 'cmi.core.session_time';")
    driver.find_element(By.ID, "botonReiniciarTest").click()
    answer_test(driver, lambda n: False)
    check(driver.find_element(By.ID, "dialogoResultados").get_attribute("open") is not None,
          "a value the platform refuses never stops the test")
    notice = driver.find_element(By.ID, "avisoPlataforma")
    check(notice.is_displayed() and "cmi.core.session_time" in notice.text and "405" in notice.text,
          f"the refusal is told to the pupil in one line: {notice.text}")
    check(notice.size["height"] < 40, f"the notice keeps to one line: {notice.size}")
    driver.save_screenshot(str(screens / "scorm-aviso.png"))
    second = set_calls(calls(driver))[len(recorded):]
    check(not any(c[1].startswith("cmi.core.score") for c in second if len(c) > 1),
          f"a worse test leaves the grade alone: {second[:4]}")
    check(any(c[1] == "cmi.interactions.3.id" for c in second if len(c) > 1),
          "the second test's questions follow the first's")

    before_leaving = len(calls(driver))
    driver.execute_script("window.rechaza = ''; document.getElementById('sco').remove();")
    check(wait_for(lambda: calls(driver)[-1] == ["LMSFinish", ""]), "leaving the page finishes the session")
    last = calls(driver)[before_leaving:]
    check([c[:2] for c in last] == [["LMSSetValue", "cmi.core.session_time"], ["LMSFinish", ""]],
          f"the session's time goes before the end: {last}")


def from_opener(driver, base):
    driver.get(base + "plataforma.html")
    driver.execute_script("document.getElementById('sco').remove(); window.llamadas = [];")
    driver.find_element(By.ID, "abre").click()
    check(wait_for(lambda: len(driver.window_handles) == 2), "the platform opens the lesson in a window")
    check(wait_for(lambda: ["LMSInitialize", ""] in driver.execute_script("return window.llamadas;")),
          "a page in a window of its own finds its opener's API")
    driver.switch_to.window(driver.window_handles[1])
    driver.close()
    driver.switch_to.window(driver.window_handles[0])


def without_platform(driver, base, downloads):
    driver.get(base + "paquete/index.html")
    check(picture_shows(driver), "the package's page shows on its own")
    driver.find_element(By.ID, "botonTest").click()
    check(driver.find_element(By.ID, "dialogoNombre").get_attribute("open") is not None,
          "with no platform the page asks the pupil's name")
    driver.find_element(By.ID, "cajaAlumno").send_keys("Luis")
    driver.find_element(By.ID, "botonAceptarNombre").click()
    answer_test(driver, lambda n: True)
    check(driver.find_element(By.ID, "avisoPlataforma").get_attribute("hidden") is not None,
          "with no platform there is nothing to tell of one")
    driver.find_element(By.ID, "botonGuardarResultados").click()
    check(wait_for(lambda: any(downloads.glob("*.json")) and not any(downloads.glob("*.crdownload"))),
          "with no platform the results file is saved")
    saved = next(downloads.glob("*.json"), None)
    if saved:
        data = json.loads(saved.read_text(encoding="utf-8"))
        check(data["alumno"] == "Luis" and data["aciertos"] == len(POINTS), f"the file holds the run: {data}")


def main():
    shutil.rmtree(work, ignore_errors=True)
    downloads = work / "descargas"
    for folder in (work, downloads, screens):
        folder.mkdir(parents=True, exist_ok=True)
    package = make_package()
    if not package.exists():
        return
    check_manifest(package)
    (work / "plataforma.html").write_text(RECORDING_PLATFORM, encoding="utf-8")
    server = serve()
    base = f"http://127.0.0.1:{server.server_address[1]}/"
    driver = start_browser(downloads)
    try:
        in_platform(driver, base)
        from_opener(driver, base)
        without_platform(driver, base, downloads)
        for entry in driver.get_log("browser"):
            check(entry["level"] != "SEVERE" or "favicon" in entry["message"],
                  f"the browser's log is clean: {entry['message'][:300]}")
    finally:
        driver.quit()
        server.shutdown()


main()
if failures:
    print(f"{len(failures)} checks failed")
    sys.exit(1)
print("all checks passed")
