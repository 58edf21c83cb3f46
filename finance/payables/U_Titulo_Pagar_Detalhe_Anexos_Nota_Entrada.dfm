inherited F_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada: TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada
  Caption = 'Titulo Pagar Detalhe Anexos Nota Entrada'
  Width = 720
  Height = 360
  inherited ToolBar1: TToolBar
    inherited B_Sair: TSpeedButton
      Hint = 'Sair da Tela'
    end
  end
  object cxGridAnexos: TDBGrid
    Align = alClient
    DataSource = DS_NotaEntradaAnexos
    ReadOnly = True
    Columns = <
      item
        FieldName = 'ORIGEM'
        Title.Caption = 'Origem'
        Width = 220
      end
      item
        FieldName = 'DESCRICAO'
        Title.Caption = 'Descri'#231#227'o'
        Width = 220
      end
      item
        FieldName = 'NOME_ARQUIVO'
        Title.Caption = 'Arquivo'
        Width = 220
      end>
  end
end
