#!/usr/bin/python3
"""Makes the sample guide's clips with ffmpeg's test sources.

- Clips/town-intro.mp4: eight seconds of the town's colours drifting, with a quiet tone (H.264 and
  AAC in MP4), on the home screen and the history page.
- Clips/river-srebrna.webm: twelve seconds of the river's colours flowing under the river's name,
  with the sound of water and a slow tune (VP9 and Opus in WebM), on the river page.

Needs ffmpeg (Debian's package of that name) and the DejaVu fonts; the results are committed, so the
guide needs neither.
"""
import pathlib
import subprocess

ROOT = pathlib.Path(__file__).resolve().parents[2]
CLIPS = ROOT / "content" / "Clips"
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"


def ffmpeg(*args):
    subprocess.run(["ffmpeg", "-nostdin", "-loglevel", "error", "-y", *args], check=True)


def intro_clip():
    # Eight seconds of the town's colours drifting, with a quiet tone: enough to try the player.
    ffmpeg("-f", "lavfi", "-i", "gradients=s=640x360:c0=0x185663:c1=0xfaf6ee:speed=0.02:d=8:r=25:seed=7",
           "-f", "lavfi", "-i", "sine=frequency=220:duration=8:sample_rate=22050",
           "-af", "volume=0.2", "-c:v", "libx264", "-threads", "1", "-preset", "veryslow", "-crf", "32", "-pix_fmt", "yuv420p",
           "-c:a", "aac", "-b:a", "48k", "-bitexact", "-map_metadata", "-1", "-shortest", str(CLIPS / "town-intro.mp4"))


def river_clip():
    # Blues and greens flowing left to right, the river's name in the middle; brown noise for the
    # water under a tune of four slow notes.
    pictures = ("gradients=s=854x480:c0=0x1f5f8b:c1=0x9fd3e6:c2=0x2e8b57:c3=0x185663:nb_colors=4:speed=0.015:"
                "type=linear:d=12:r=25:seed=11,"
                f"drawtext=fontfile={FONT}:text=Srebrna:fontsize=72:fontcolor=white@0.85:"
                "x=(w-text_w)/2:y=(h-text_h)/2:shadowcolor=black@0.4:shadowx=3:shadowy=3")
    tune = "0.12*sin(2*PI*t*(if(lt(mod(t,8),2),392,if(lt(mod(t,8),4),440,if(lt(mod(t,8),6),349.2,330)))))*(0.6+0.4*cos(PI*mod(t,2)))"
    sound = (f"aevalsrc=exprs='{tune}':s=48000:d=12[tune];"
             "anoisesrc=color=brown:amplitude=0.15:d=12:r=48000:seed=5,lowpass=f=900[water];"
             "[tune][water]amix=inputs=2:normalize=0,afade=t=in:d=1,afade=t=out:st=11:d=1")
    ffmpeg("-f", "lavfi", "-i", pictures, "-filter_complex", sound,
           "-c:v", "libvpx-vp9", "-b:v", "300k", "-threads", "1", "-row-mt", "0", "-g", "50",
           "-c:a", "libopus", "-b:a", "48k", "-bitexact", "-map_metadata", "-1", "-shortest",
           str(CLIPS / "river-srebrna.webm"))


if __name__ == "__main__":
    CLIPS.mkdir(parents=True, exist_ok=True)
    intro_clip()
    river_clip()
