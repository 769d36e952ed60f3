// picbake SOURCE.svg OUT.dat [quality]
// Renders an SVG picture at its own size and writes it as a baseline JPEG
// (the game's ".dat" pictures are JPEG files under another extension).

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include <cairo.h>
#include <jpeglib.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

// Returns the exit status 1, so that main can report and leave in one statement; wrong usage exits
// with 2 instead.
static int fail(const std::string& source, const std::string& what) {
    std::fprintf(stderr, "picbake: error: %s: %s\n", source.c_str(), what.c_str());
    return 1;
}

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: picbake SOURCE.svg OUT.dat [quality]\n");
        return 2;
    }
    const std::string source = argv[1], out = argv[2];
    // atoi turns text that is not a number into 0, and libjpeg brings the quality into 1..100.
    const int quality = argc > 3 ? std::atoi(argv[3]) : 92;

    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_file(source.c_str(), &error);
    if (!handle) {
        std::string msg = error ? error->message : "cannot read";
        if (error) g_error_free(error);
        return fail(source, "malformed SVG: " + msg);
    }
    gdouble w = 0, h = 0;
    // The size is checked before rounding, so width and height are between 1 and 4096 when the
    // surface and the row buffer are sized from them.
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &w, &h) || w < 1 || h < 1 ||
        w > 4096 || h > 4096)
        return fail(source, "the SVG needs width and height in pixels (1..4096)");
    const int width = int(std::lround(w)), height = int(std::lround(h));

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(surface);
    // JPEG has no transparency, so the parts the SVG leaves uncovered come out black.
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    RsvgRectangle viewport{0, 0, double(width), double(height)};
    if (!rsvg_handle_render_document(handle, cr, &viewport, &error)) {
        std::string msg = error ? error->message : "render failed";
        if (error) g_error_free(error);
        return fail(source, "malformed SVG: " + msg);
    }
    // Cairo requires a flush before the pixels are read directly.
    cairo_surface_flush(surface);

    const unsigned char* pixels = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    std::vector<unsigned char> row(std::size_t(width) * 3);

    // The picture is written beside the target and renamed at the end, so an existing OUT is not
    // replaced by a half-written one.
    const std::string tmp = out + ".tmp";
    FILE* file = std::fopen(tmp.c_str(), "wb");
    if (!file) return fail(out, "cannot write");
    jpeg_compress_struct cinfo;
    jpeg_error_mgr jerr;
    // The error manager must be in place before jpeg_create_compress, and the colour space before
    // jpeg_set_defaults, which chooses its settings from it.
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, file);
    cinfo.image_width = JDIMENSION(width);
    cinfo.image_height = JDIMENSION(height);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    for (int y = 0; y < height; ++y) {
        // Rows are found by the stride, which may be larger than width * 4. Each pixel is a 32-bit
        // word with red in bits 16..23, whatever the byte order: 0x00FF8000 becomes 255, 128, 0.
        const auto* src = reinterpret_cast<const std::uint32_t*>(pixels + std::size_t(y) * stride);
        for (int x = 0; x < width; ++x) {
            row[x * 3 + 0] = (src[x] >> 16) & 0xFF;
            row[x * 3 + 1] = (src[x] >> 8) & 0xFF;
            row[x * 3 + 2] = src[x] & 0xFF;
        }
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&cinfo, &r, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    const bool ok = std::fflush(file) == 0;
    std::fclose(file);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    g_object_unref(handle);
    // The rename comes after the file is closed and is skipped when the flush failed.
    if (!ok || std::rename(tmp.c_str(), out.c_str()) != 0) return fail(out, "cannot write");
    return 0;
}
