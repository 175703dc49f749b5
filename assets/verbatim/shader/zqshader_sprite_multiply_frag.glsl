void main()
{
    gl_FragColor = texture2D(u_texture, v_texCoord) * texture2D(u_mask, v_texCoord) * v_fragmentColor;
}
