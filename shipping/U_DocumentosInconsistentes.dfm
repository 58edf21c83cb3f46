inherited F_DocumentosInconsistentes: TF_DocumentosInconsistentes
  Caption = 'Documentos Inconsistentes'
  Position = poScreenCenter
  Left = 0
  Top = 0
  Width = 960
  Height = 480
  inherited ToolBar1: TToolBar
    inherited B_Localiza: TSpeedButton
      Caption = 'Exibir Notas'
      Hint = 'Exibir as notas inconsistentes na tela principal'
    end
    inherited b_detalhe: TSpeedButton
      Visible = False
    end
    inherited b_imprime: TSpeedButton
      Visible = False
    end
  end
  object cxGrid1: TcxGrid
    Align = alClient
    object cxGrid1DBTableView1: TcxGridDBTableView
      DataController.DataSource = DS_DocumentosInconsistentes
      OptionsData.Editing = False
      object cxGrid1DBTableView1MODELO_DOCUMENTO: TcxGridDBColumn
        Caption = 'Mod'
        DataBinding.FieldName = 'modelo'
        Width = 50
      end
      object cxGrid1DBTableView1ESPECIE: TcxGridDBColumn
        Caption = 'Esp'
        DataBinding.FieldName = 'ESPECIE'
        Width = 55
      end
      object cxGrid1DBTableView1SERIE: TcxGridDBColumn
        Caption = 'Série'
        DataBinding.FieldName = 'SERIE'
        Width = 45
      end
      object cxGrid1DBTableView1NOTA_SAIDA: TcxGridDBColumn
        Caption = 'Documento'
        DataBinding.FieldName = 'numero_documento'
        Width = 80
      end
      object cxGrid1DBTableView1SEQUENCIAL_ROMANEIO: TcxGridDBColumn
        Caption = 'Romaneio'
        DataBinding.FieldName = 'SEQUENCIAL_ROMANEIO'
        Width = 75
      end
      object cxGrid1DBTableView1DESC_SITUACAO: TcxGridDBColumn
        Caption = 'Situação'
        DataBinding.FieldName = 'situacao_nota'
        Width = 110
      end
      object cxGrid1DBTableView1DESC_FORMA_EMISSAO: TcxGridDBColumn
        Caption = 'Modo'
        DataBinding.FieldName = 'modo'
        Width = 90
      end
      object cxGrid1DBTableView1REENTREGA: TcxGridDBColumn
        Caption = 'Reentrega'
        DataBinding.FieldName = 'REENTREGA'
        Width = 65
      end
      object cxGrid1DBTableView1CODIGO_DESTINATARIO: TcxGridDBColumn
        Caption = 'Destinatário'
        DataBinding.FieldName = 'codigo_entidade_dest'
        Width = 80
      end
      object cxGrid1DBTableView1NOME_DESTINATARIO: TcxGridDBColumn
        Caption = 'Razão Social'
        DataBinding.FieldName = 'nome_dest'
        Width = 220
      end
      object cxGrid1DBTableView1DATA_EMISSAO: TcxGridDBColumn
        Caption = 'Emissão'
        DataBinding.FieldName = 'DATA_EMISSAO'
        Width = 80
      end
    end
    object cxGrid1Level1: TcxGridLevel
      GridView = cxGrid1DBTableView1
    end
  end
end
