#include <cmath>
#include <fstream>
#include <numbers>
#include <thread>

#include "bench/benchmark/measurements.h"
#include "bench/benchmark/session.h"
#include "bench/benchmark/traffic.h"
#include "bench/instruments/qzvq7.h"
#include "bench/receivers/gps.h"
#include "core/text.h"

namespace kuv::bench {
namespace {

constexpr double kGpsPeriodSeconds = 0.2;  // a GGA and an RMC line each time
constexpr double kSampleSeconds = 600;     // of the survey, between two looks at the memory

// The walk goes east line by line: four hours of it are about a kilometre across.
constexpr int kWholeFieldMetres = 1100;

// The track takes one position a second and ends the program when it holds four hours of them, so the receiver is
// switched off a little before the end.
constexpr double kReceiverOffSeconds = 120;

constexpr int kAsciiPoints = 1'000'000;

// Points of another walk over the field, as longitude and latitude in the columns that the logger expects.
std::string FileOfPoints(int count) {
  constexpr double kMetresPerDegree = 111200;
  constexpr double kWalkSeconds = 4 * 3600;
  std::string file;
  for (int point = 0; point < count; ++point) {
    const Place place = WalkedPlace(point * kWalkSeconds / count);
    const double latitude = kFieldLatitude + place.north / kMetresPerDegree;
    const double longitude =
        kFieldLongitude + place.east / (kMetresPerDegree * std::cos(kFieldLatitude * std::numbers::pi / 180));
    file += Format("%.8f %.8f\n", longitude, latitude);
  }
  return file;
}

template <typename Action>
double MillisecondsOf(Action action) {
  const Moment start = Now();
  action();
  return MillisecondsBetween(start, Now());
}

// Each key returns once the program has done all that follows from it.
void LoadFileOfPoints(Session& session, Survey& survey, int count) {
  Operator& person = session.Person();
  const std::string name = Format("points-%d.txt", count);
  std::ofstream(session.Device().Storage() / "My Documents" / name) << FileOfPoints(count);
  person.Keys("I");
  person.Type(name);
  person.Keys("Return");
  if (!person.Sees("ASCII File Parameters")) throw std::runtime_error("there is no dialog for a text file");
  double loadMs = MillisecondsOf([&] { person.Keys("Return"); });
  if (!person.Sees("INFORMATION")) throw std::runtime_error("the text file was not counted");
  loadMs += MillisecondsOf([&] { person.Keys("Return"); });
  survey.asciiLoadMs.emplace_back(count, loadMs);
}

void RemoveFileOfPoints(Operator& person) {
  person.Press("Menu");
  person.Press("Remove ASCII File");
}

// In stand-by, from the map to the profile and back, and then with the points of text files beneath the track.
void WorkTheMap(Session& session, Survey& survey) {
  Operator& person = session.Person();
  person.Press("Pause");
  survey.toProfileMs = MillisecondsOf([&] { person.Keys("T"); });
  survey.toMapMs = MillisecondsOf([&] { person.Keys("T"); });
  LoadFileOfPoints(session, survey, kAsciiPoints / 10);
  RemoveFileOfPoints(person);
  LoadFileOfPoints(session, survey, kAsciiPoints);
  survey.residentWithPointsMb = person.Logger().ResidentMegabytes();
}

int Count(std::string_view text, std::string_view part) {
  int count = 0;
  for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// Walks the survey at `clockRate` times the real pace, and looks at the memory now and then.
void Walk(Session& session, Survey& survey, double clockRate) {
  const std::unique_ptr<Simulator> instrument = SimulateQzVq7();
  const std::unique_ptr<Simulator> receiver = SimulateReceiver(GpsInputType::GGA);
  const double endSeconds = survey.hours * 3600;
  double nextFrame = 0;
  double nextLines = 0;
  double nextSample = 0;
  const Moment start = Now();
  for (double walked = 0; walked < endSeconds; walked = clockRate * MillisecondsBetween(start, Now()) / 1000) {
    std::string frames;
    std::string lines;
    for (; nextFrame <= walked; nextFrame += kFramePeriodMs / 1000, ++survey.readings)
      frames += instrument->Emit(nextFrame);
    for (; nextLines <= std::min(walked, endSeconds - kReceiverOffSeconds); nextLines += kGpsPeriodSeconds)
      lines += receiver->Emit(nextLines);
    session.Device().instrument.Send(frames);
    session.Device().gps.Send(lines);
    if (walked >= nextSample) {
      survey.residentMb.emplace_back(walked / 3600, session.Person().Logger().ResidentMegabytes());
      nextSample += kSampleSeconds;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

// Until the program has taken every byte and written every record.
void WaitForTheLastRecord(Session& session) {
  constexpr int kQuietMs = 300;
  std::size_t size = 0;
  for (Moment quietSince = Now(); MillisecondsBetween(quietSince, Now()) < kQuietMs;) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const std::size_t now = session.DataFile().Bytes().size();
    if (now != size || session.Device().instrument.Unread() > 0 || session.Device().gps.Unread() > 0) {
      size = now;
      quietSince = Now();
    }
  }
}

}  // namespace

Survey MeasureSurvey(const Display& display, double hours, double clockRate, const std::filesystem::path& pictures) {
  constexpr int kRedraws = 5;
  Survey survey;
  survey.hours = hours;
  const SessionOptions options = {.gps = true, .map = true, .clockRate = clockRate, .settings = [](Settings& s) {
                                    s.mapScale = kWholeFieldMetres;
                                  }};
  Session session(display, options);
  session.StartLogging();
  Walk(session, survey, clockRate);
  // Without a feed the connection watch would soon find the instrument silent.
  session.Person().Ask({"clock-rate", "0"});
  WaitForTheLastRecord(session);
  survey.residentMb.emplace_back(hours, session.Person().Logger().ResidentMegabytes());
  survey.peakMb = session.Person().Logger().PeakResidentMegabytes();

  for (int redraw = 0; redraw < kRedraws; ++redraw) {
    const std::vector<std::string> reply = session.Person().Ask({"redraw-map"});
    survey.mapRedrawMs.push_back(std::stod(reply.at(0)));
    survey.positions = std::stoi(reply.at(1));
  }
  const std::string file = session.DataFile().Bytes();
  const int recorded = static_cast<int>(ReadingsIn(file).size());
  if (recorded != survey.readings)
    throw std::runtime_error(Format("%d frames were sent and %d recorded", survey.readings, recorded));
  survey.breaks = Count(file, "X$CONN BREAK");
  WorkTheMap(session, survey);
  if (!pictures.empty()) session.Person().SaveScreenshot(pictures / "after-the-survey.png");
  if (!session.EndProgram()) throw std::runtime_error("the program did not end well");
  return survey;
}

}  // namespace kuv::bench
